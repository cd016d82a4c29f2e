#include "StartupProbe.h"

#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "util/ProcSelf.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

namespace vanto {

namespace {

class StartupProbe : public QObject
{
public:
    explicit StartupProbe(const QString &target) : QObject(qApp), m_target(target) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow())
            return false;
        if (event->type() == QEvent::Show)
            walk(w);
        else if (event->type() == QEvent::Paint && w->objectName() == m_target &&
                 !w->testAttribute(Qt::WA_DontShowOnScreen) && !m_reported) {
            // Pictures of a window drawn off screen do not count.
            m_reported = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, w, [w] { report(w); });
        }
        return false;
    }

private:
    // One step of the way to the weekly calendar, taken once the window is up.
    void walk(QWidget *w)
    {
        if (m_target == QLatin1String("frmLogin"))
            return;
        if (auto *login = qobject_cast<frmLogin *>(w)) {
            std::string group, password;
            std::getline(std::cin, group);
            std::getline(std::cin, password);
            login->txtUserName->setText(QString::fromStdString(group));
            login->txtPassword->setText(QString::fromStdString(password));
            QTimer::singleShot(0, login->CommandOK, &QPushButton::click);
        } else if (auto *select = qobject_cast<frmDialogSelectPerson *>(w)) {
            QTimer::singleShot(0, select->ButtonSelect, &QPushButton::click);
        } else if (auto *pages = qobject_cast<frmDialogScheInst *>(w)) {
            QTimer::singleShot(0, pages, &QDialog::accept);
        }
    }

    static void report(QWidget *w)
    {
        // Time and memory first, before the probe's own reading adds to them.
        const double cpuMs = procself::cpuMs();
        const long rssKb = procself::statusKb("VmRSS"), hwmKb = procself::statusKb("VmHWM");
        // /proc/self/maps read once, as the minimal program of the benchmark
        // reads it, so the probe's own cost is the same on both sides.
        const std::set<std::string> libraries = procself::mappedLibraries();
        // The OK button's caption tells the language the window speaks.
        const auto *ok = w->findChild<QPushButton *>(QStringLiteral("CommandOK"));
        std::printf("probe %s %dx%d cpu_ms=%.1f rss_kb=%ld hwm_kb=%ld libraries=%zu gdal=%d "
                    "curl=%d zip=%d ok=%s\n",
                    qPrintable(w->objectName()), w->width(), w->height(), cpuMs, rssKb, hwmKb,
                    libraries.size(), procself::mapsLibrary(libraries, "libgdal") ? 1 : 0,
                    procself::mapsLibrary(libraries, "libcurl") ? 1 : 0,
                    procself::mapsLibrary(libraries, "libzip") ? 1 : 0,
                    ok ? qPrintable(ok->text().remove(QLatin1Char('&'))) : "");
        std::fflush(stdout);
        // Nothing of the session is closed or written: the probe only looks.
        std::_Exit(0);
    }

    QString m_target;
    bool m_reported = false;
};

} // namespace

void installStartupProbe()
{
    const QByteArray probe = qgetenv("VANTO_PROBE");
    if (probe.isEmpty())
        return;
    const QString target =
        probe == "calendar" ? QStringLiteral("frmMain") : QStringLiteral("frmLogin");
    qApp->installEventFilter(new StartupProbe(target));
}

} // namespace vanto
