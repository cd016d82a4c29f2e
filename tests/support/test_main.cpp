#include <QApplication>
#include <QLocale>
#include <clocale>
#include <ctime>
#include <gtest/gtest.h>

// Every test program gets a QApplication on the offscreen platform, so
// widgets can be built and grabbed without a display. The time zone and the
// locale are pinned here, before anything reads them, so a test binary run
// by hand gives the same results as under CTest.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Los_Angeles");
    tzset();
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
