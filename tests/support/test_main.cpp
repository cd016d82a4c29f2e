#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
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
    // A test program that must see a screen of a given size names it in
    // VANTO_TEST_SCREEN ("1024x768"); the offscreen platform's own is smaller.
    QTemporaryFile screenConfig;
    const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                          .match(QString::fromLatin1(qgetenv("VANTO_TEST_SCREEN")));
    if (size.hasMatch() && screenConfig.open()) {
        screenConfig.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, "
                                          "\"y\": 0, \"width\": %1, \"height\": %2, "
                                          "\"logicalDpi\": 96, \"dpr\": 1}]}")
                               .arg(size.captured(1), size.captured(2))
                               .toUtf8());
        screenConfig.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
    }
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
