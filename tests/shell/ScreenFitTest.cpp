/*
 * Checks the function that fits a window onto the screen, with a table of wanted and expected
 * positions and no real window.
 */
#include "QtPrinters.h"

#include "windowkit/ScreenFit.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

// Where a window goes on a 1024x768 screen with a 30-pixel title bar and
// 4-pixel borders.
TEST(ScreenFit, AWindowIsMovedInAndShrunkOnlyWhereTheScreenIsSmaller)
{
    const QRect screen(0, 0, 1024, 768);
    // Left, top, right, bottom. The rectangles are windows without their frame, so they may span 4
    // to 1020 across and 30 to 764 down, at most 1016 by 734. A window 968 wide at 82 would end at
    // 1050, so it moves to 1020 - 968 = 52 and keeps its width.
    const QMargins frame(4, 30, 4, 4);
    const struct
    {
        const char *name;
        QRect window;
        QRect placed;
    } cases[] = {
        {"fits as it is", QRect(82, 84, 860, 600), QRect(82, 84, 860, 600)},
        {"widened past the right edge: moved left", QRect(82, 84, 968, 600),
         QRect(1024 - 4 - 968, 84, 968, 600)},
        {"title bar above the screen: moved down", QRect(5, 21, 1014, 727),
         QRect(5, 30, 1014, 727)},
        {"left of the screen", QRect(-50, 100, 400, 300), QRect(4, 100, 400, 300)},
        {"below the screen", QRect(100, 600, 400, 300), QRect(100, 768 - 4 - 300, 400, 300)},
        {"wider than the screen: as wide as it allows", QRect(0, 40, 1600, 500),
         QRect(4, 40, 1016, 500)},
        {"taller than the screen", QRect(10, 40, 500, 900), QRect(10, 30, 500, 734)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placedOnScreen(c.window, frame, screen), c.placed) << c.name;
}

} // namespace
