/*
 * Checks which signals an event block raises for mouse and keyboard input and what their arguments
 * hold. Mouse events are sent to the native window, so Qt itself finds the part under the pointer;
 * this is what tells a click on a text line from one on the bare surface. The spies start with the
 * block and count from then on, so each test sees only its own input.
 */
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A block shown in a window of its own, so input goes through the platform
// the way a person's clicks do.
class QuivaEventInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        block.setTwipsGeometry(QRect(0, 0, 2340, 1530));
        block.setDescription(QStringLiteral("Working"));
        block.show();
        // The mouse tests need a window that is really on the screen, so a timeout ends the test
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&block));
    }

    // A line's place in pixels of the block, from its twips.
    QRect linePixels(int line) const
    {
        const QRect t = block.lineGeometry(line);
        const double perPixel = 1440.0 / block.logicalDpiY();
        const int left = qRound(t.x() / perPixel);
        const int top = qRound(t.y() / perPixel);
        // Both edges are rounded and then subtracted, so neighbouring edges cannot drift apart by
        // a pixel.
        return QRect(left, top, qRound((t.x() + t.width()) / perPixel) - left,
                     qRound((t.y() + t.height()) / perPixel) - top);
    }
    QPoint onLine(int line) const { return linePixels(line).center(); }
    // Below the last line, where only the block's own surface is.
    QPoint onSurface() const { return QPoint(block.width() / 2, block.height() - 3); }

    // Must stay ahead of the spies: members are initialised in this order, and each spy connects
    // to the block.
    QuivaEvent block;
    QSignalSpy clicks{&block, &QuivaEvent::Click};
    QSignalSpy doubleClicks{&block, &QuivaEvent::DblClick};
    QSignalSpy downs{&block, &QuivaEvent::MouseDown};
    QSignalSpy ups{&block, &QuivaEvent::MouseUp};
};

TEST_F(QuivaEventInput, ClickOnTheSurfaceIsPassedOnWhole)
{
    QTest::mouseClick(block.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, onSurface());
    ASSERT_EQ(downs.size(), 1);
    // The first argument is the button, 1 for left and 2 for right. The second is the modifier
    // state, 1 for Shift.
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
    EXPECT_EQ(downs.at(0).at(1).toInt(), 1);
    ASSERT_EQ(ups.size(), 1);
    const double perPixel = 1440.0 / block.logicalDpiY();
    EXPECT_NEAR(ups.at(0).at(3).toFloat(), onSurface().y() * perPixel, 0.5);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(QuivaEventInput, ClickOnALineRaisesClickAndMouseUpInTheLinesCoordinates)
{
    const QPoint at = onLine(3);
    QTest::mouseClick(block.windowHandle(), Qt::LeftButton, {}, at);
    // A press on a line raises no MouseDown, unlike one on the surface, and the height in MouseUp
    // counts from the top of the line.
    EXPECT_EQ(downs.size(), 0);
    EXPECT_EQ(clicks.size(), 1);
    ASSERT_EQ(ups.size(), 1);
    const double perPixel = 1440.0 / block.logicalDpiY();
    EXPECT_NEAR(ups.at(0).at(3).toFloat(), (at.y() - linePixels(3).y()) * perPixel, 0.5);
}

TEST_F(QuivaEventInput, DoubleClickFollowsOneClick)
{
    QTest::mouseDClick(block.windowHandle(), Qt::LeftButton, {}, onLine(1));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(doubleClicks.size(), 1);
    // Both releases are reported, but only the first of them comes with a Click.
    EXPECT_EQ(ups.size(), 2);
}

TEST_F(QuivaEventInput, RightButtonRaisesMouseUpWithoutClick)
{
    QTest::mouseClick(block.windowHandle(), Qt::RightButton, {}, onLine(1));
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(QuivaEventInput, KeysArePassedOnWithTheirCodes)
{
    QSignalSpy keyDowns(&block, &QuivaEvent::KeyDown);
    QSignalSpy keyPresses(&block, &QuivaEvent::KeyPress);
    QSignalSpy keyUps(&block, &QuivaEvent::KeyUp);
    QTest::keyClick(&block, 'x');
    QTest::keyClick(&block, Qt::Key_Delete, Qt::ShiftModifier);
    // The Shift key itself is reported too, as code 16.
    ASSERT_EQ(keyDowns.size(), 3);
    // The letter arrives as 88, the code of the capital, with no modifier, while KeyPress carries
    // the character itself. Delete has no character, so only one KeyPress is expected for the
    // three keys.
    EXPECT_EQ(keyDowns.at(0), (QVariantList{88, 0}));
    EXPECT_EQ(keyDowns.at(1).at(0).toInt(), 16);
    EXPECT_EQ(keyDowns.at(2), (QVariantList{46, 1}));
    ASSERT_EQ(keyPresses.size(), 1);
    EXPECT_EQ(keyPresses.at(0).at(0).toInt(), int('x'));
    EXPECT_EQ(keyUps.size(), 3);
}

} // namespace
