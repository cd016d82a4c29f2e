// The yardstick of the start-up benchmark: a minimal Qt Widgets program that
// shows one empty window of the given size, reports as the program's
// start-up probe does once the window has painted, and ends.
// Usage: bench_minimal_window WIDTH HEIGHT [text]; with "text" the window
// holds one line of text, so the font system starts as it must for any
// window with words in it.

#include "util/ProcSelf.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [this] {
            const double cpuMs = vanto::procself::cpuMs();
            const long rssKb = vanto::procself::statusKb("VmRSS");
            const long hwmKb = vanto::procself::statusKb("VmHWM");
            std::printf("probe minimal %dx%d cpu_ms=%.1f rss_kb=%ld hwm_kb=%ld libraries=%zu "
                        "gdal=0\n",
                        width(), height(), cpuMs, rssKb, hwmKb,
                        vanto::procself::mappedLibraries().size());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(argc > 2 ? std::atoi(argv[1]) : 430, argc > 2 ? std::atoi(argv[2]) : 200);
    w.setWindowTitle(QStringLiteral("Minimal"));
    if (argc > 3 && std::strcmp(argv[3], "text") == 0)
        (new QLabel(QStringLiteral("Group Id"), &w))->move(20, 20);
    w.show();
    return app.exec();
}
