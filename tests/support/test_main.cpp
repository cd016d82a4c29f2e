#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets a QApplication on the offscreen platform, so
// widgets can be built and grabbed without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
