#include "questions/BesideMark.h"

#include <gtest/gtest.h>

using namespace vanto;

// The box goes right of the mark, else left, else below, else above; it stays
// on the screen and keeps the square around the mark free.
TEST(BesideMark, TheBoxGoesBesideTheMarkOnTheScreen)
{
    const QSize box(300, 100);
    const int clearance = 20;
    struct Case
    {
        const char *name;
        QRect screen;
        QPoint mark;
        QPoint expected;
    } cases[] = {
        {"room on the right", {0, 0, 1000, 800}, {500, 400}, {521, 350}},
        {"at the right edge: left", {0, 0, 1000, 800}, {900, 400}, {580, 350}},
        {"top right corner: left, moved down onto the screen",
         {0, 0, 1000, 800},
         {990, 10},
         {670, 0}},
        {"bottom: moved up onto the screen", {0, 0, 1000, 800}, {100, 790}, {121, 700}},
        {"no room either side: below", {0, 0, 500, 800}, {250, 400}, {100, 421}},
        {"no room either side, at the bottom: above", {0, 0, 500, 800}, {250, 790}, {100, 670}},
        {"a second screen", {1000, 0, 1000, 800}, {1010, 400}, {1031, 350}},
        {"exactly the room on the right", {0, 0, 621, 800}, {300, 400}, {321, 350}},
    };
    for (const Case &c : cases) {
        const QPoint p = besideMark(box, c.mark, clearance, c.screen);
        EXPECT_EQ(p, c.expected) << c.name;
        const QRect free(c.mark - QPoint(clearance, clearance),
                         QSize(2 * clearance + 1, 2 * clearance + 1));
        EXPECT_FALSE(QRect(p, box).intersects(free)) << c.name;
        EXPECT_TRUE(c.screen.contains(QRect(p, box))) << c.name;
    }
    // A screen too small for the box on any side: still off the mark.
    const QPoint p = besideMark(box, {150, 60}, clearance, {0, 0, 320, 120});
    EXPECT_FALSE(QRect(p, box).contains(QPoint(150, 60)));
}
