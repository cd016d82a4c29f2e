/*
 * Sends mouse, wheel and key input to a real DailyView window and checks which block ends up
 * selected, which signals the host gets and what a screen reader hears. The fixture opens the view
 * with two touching events, and its spies record signals while helpers find child widgets by
 * object name and turn their points into window coordinates. Clicks go to the window handle, so Qt
 * picks the widget under the point, which needs an exposed window. Several tests read the
 * selection inside a connected handler, to prove that it has changed before the signal goes out.
 */
#include "AccessibleProbe.h"
#include "DailyView.h"
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A view in a window of its own, filled in the list layout; input goes
// through the platform to whatever lies under the pointer.
class DailyViewInput : public ::testing::Test
{
protected:
    // Block 1 holds event 11 (8:00 to 9:00) and block 2 event 12 (9:00 to 10:00). The wait matters
    // because mouse events sent to a window that is not yet exposed may miss their target.
    void SetUp() override
    {
        view.setIsTimeScaleFormat(false);
        view.Clear();
        add(11, 480, 540);
        add(12, 540, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The sequence number is the id plus 100, so event 12 has sequence 112 and a test can tell the
    // two values apart. The closing true lets an event in even when it overlaps another.
    void add(int id, int beg, int end)
    {
        view.AddEvent(id, id + 100, QStringLiteral("A"), QStringLiteral("Event %1").arg(id),
                      QStringLiteral("1001"), beg, end, end - beg, QStringLiteral("Home"),
                      QStringLiteral("Alone"), QString(), true);
    }

    // Blocks are numbered from 1 in the order of adding, not by start time. Gives null when no
    // block has that name.
    QuivaEvent *block(int index) const
    {
        return view.findChild<QuivaEvent *>(QStringLiteral("Events(%1)").arg(index));
    }
    QWidget *part(const char *name) const
    {
        return view.findChild<QWidget *>(QString::fromLatin1(name));
    }
    // A point of a part, in the coordinates of the view's window.
    QPoint at(const QWidget *widget, QPoint local) const { return widget->mapTo(&view, local); }
    QPoint centreOf(const QWidget *widget) const { return at(widget, widget->rect().center()); }

    // The position is in window pixels. Sending to the window rather than to a widget leaves the
    // choice of receiver to Qt, as with a real mouse.
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view.windowHandle(), button, {}, pos);
    }

    // Must stay above the spies: members are built in the order of declaration, and each spy takes
    // the address of this view.
    DailyView view;
    QSignalSpy clicks{&view, &DailyView::Click};
    QSignalSpy doubleClicks{&view, &DailyView::DblClick};
    QSignalSpy ups{&view, &DailyView::MouseUp};
};

TEST_F(DailyViewInput, TheWheelOverABlockScrollsTheDay)
{
    view.setIsTimeScaleFormat(true);
    ASSERT_TRUE(view.scrollBarVisible());
    const QPoint over = centreOf(block(1));
    const int before = view.scrollBarValue();
    // An angle delta of -120 is one notch of an ordinary wheel turned towards the user, which
    // moves the day down and so raises the scroll value.
    QWheelEvent down(QPointF(over), QPointF(view.mapToGlobal(over)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A real wheel event reaches the view from the block beneath the
    // pointer, which leaves it alone.
    QApplication::sendEvent(&view, &down);
    EXPECT_GT(view.scrollBarValue(), before);
}

TEST_F(DailyViewInput, ClickSelectsTheBlockAndTellsTheHost)
{
    int idWhenClicked = 0;
    // Reads the selection while the signal is being delivered. A view that selected the block
    // after raising Click would leave the old id here, and the check for 12 would fail.
    QObject::connect(&view, &DailyView::Click, &view, [&] { idWhenClicked = view.SelEventID(); });
    click(centreOf(block(2)));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(idWhenClicked, 12);
    EXPECT_EQ(view.SelEventSeq(), 112);
    EXPECT_TRUE(block(2)->Selected());

    // A point near the block's corner must select just as its centre does, and the selection must
    // move rather than grow.
    click(at(block(1), QPoint(5, 5)));
    EXPECT_EQ(view.SelEventID(), 11);
    EXPECT_TRUE(block(1)->Selected());
    EXPECT_FALSE(block(2)->Selected());
}

TEST_F(DailyViewInput, DoubleClickArrivesWithTheBlockSelected)
{
    int idWhenDoubleClicked = 0;
    QObject::connect(&view, &DailyView::DblClick, &view,
                     [&] { idWhenDoubleClicked = view.SelEventID(); });
    // Qt sends press, release, double-click press and release. The first pair accounts for the one
    // Click, and the second press gives DblClick without another Click.
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, centreOf(block(1)));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(idWhenDoubleClicked, 11);
}

TEST_F(DailyViewInput, RightButtonReleaseSelectsBeforeTheHostHears)
{
    int idOnRelease = 0;
    QObject::connect(&view, &DailyView::MouseUp, &view, [&] { idOnRelease = view.SelEventID(); });
    click(centreOf(block(2)), Qt::RightButton);
    ASSERT_EQ(ups.size(), 1);
    // The first argument of MouseUp is the button; 2 is the value of Qt::RightButton.
    EXPECT_EQ(ups.at(0).at(0).toInt(), 2);
    EXPECT_EQ(idOnRelease, 12);
    // A right click selects the block but raises no Click, so the host has to act on MouseUp.
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(DailyViewInput, ClickBesideTheBlocksUnselects)
{
    click(centreOf(block(1)));
    ASSERT_EQ(view.SelEventID(), 11);
    QWidget *area = part("PictureEvents");
    ASSERT_NE(area, nullptr) << "PictureEvents missing";
    // The list stacks its two blocks from the top, so a point ten pixels above the lower edge lies
    // on bare area.
    click(at(area, QPoint(area->width() / 2, area->height() - 10)));
    // Clicks on bare area are reported too: one from the block and one from here. The two further
    // clicks below bring the count to 4.
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(view.SelEventID(), -1);
    EXPECT_FALSE(block(1)->Selected());

    click(centreOf(block(2)));
    QWidget *frame = part("FrameCalendar");
    ASSERT_NE(frame, nullptr) << "FrameCalendar missing";
    // Three pixels down is still on the frame itself, above the viewport that holds the blocks.
    click(at(frame, QPoint(frame->width() / 2, 3)));
    EXPECT_EQ(view.SelEventID(), -1);
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(DailyViewInput, DoubleClickOnTheEventsAreaReachesTheHost)
{
    click(centreOf(block(1)));
    QWidget *area = part("PictureEvents");
    ASSERT_NE(area, nullptr);
    // The double click's own first click unselects, as any click there does.
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {},
                       at(area, QPoint(area->width() / 2, area->height() - 10)));
    EXPECT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(view.SelEventID(), -1);
}

TEST_F(DailyViewInput, ClickOnTheControlsOwnSurfaceLeavesTheSelection)
{
    QSignalSpy downs(&view, &DailyView::MouseDown);
    click(centreOf(block(1)));
    // Between the toggle button and the frame.
    const double perPixel = 1440.0 / view.logicalDpiY();
    // The button ends at 375 twips and the frame begins at 475, so 425 is the middle of the strip
    // between them. At 96 dpi a pixel is 15 twips, which puts the click at y = 28.
    click(QPoint(view.width() / 2, qRound(425 / perPixel)));
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(downs.size(), 1);
    // Unlike a click on the frame or the events area, this one is reported to the host without
    // touching the selection.
    EXPECT_EQ(view.SelEventID(), 11);
}

TEST_F(DailyViewInput, HourLabelsIgnoreClicks)
{
    view.setIsTimeScaleFormat(true);
    // Scrolled to the top, the label of hour 0 lies inside the viewport where the click can hit
    // it.
    view.setScrollBarValue(0);
    click(centreOf(part("TimeScale(0)")));
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(ups.size(), 0);
}

TEST_F(DailyViewInput, ClearInsideTheHostsHandlerIsSafe)
{
    // The handler empties the view while the block that was double-clicked is still in the middle
    // of its own mouse event, then fills it again. The block must therefore outlive the handler.
    QObject::connect(&view, &DailyView::DblClick, &view, [&] {
        view.Clear();
        add(21, 600, 660);
    });
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, {}, centreOf(block(1)));
    // Carries out deletions that were put off with deleteLater, so that a block removed too early
    // or twice would show up inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.Count(), 1);
    // The double click had selected the old block 1. The new event takes the name of that block
    // but must not inherit its selection.
    EXPECT_EQ(view.SelEventID(), -1);
}

TEST_F(DailyViewInput, ArrowKeysSelectEventsAndTellTheHost)
{
    add(13, 300, 360); // added last, drawn first: it starts earliest
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus) << "Tab must reach the column";
    QSignalSpy keys{&view, &DailyView::KeyDown};
    const struct
    {
        Qt::Key key;
        int selected;
    } steps[] = {
        {Qt::Key_Down, 13}, {Qt::Key_Down, 11}, {Qt::Key_Down, 12}, {Qt::Key_Down, 12},
        {Qt::Key_Up, 11},   {Qt::Key_Home, 13}, {Qt::Key_End, 12},
    };
    // Starts from no selection, where Down takes the first event. In start order the events are
    // 13, 11, 12; a further Down at 12 stays there, yet still raises Click.
    view.Unselect();
    clicks.clear();
    for (const auto &s : steps) {
        QTest::keyClick(&view, s.key);
        EXPECT_EQ(view.SelEventID(), s.selected) << "after key " << int(s.key);
    }
    EXPECT_EQ(clicks.size(), int(std::size(steps))) << "each step raises Click";
    EXPECT_EQ(keys.size(), int(std::size(steps))) << "KeyDown still reaches the host";
    view.Unselect();
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.SelEventID(), 12) << "Up from no selection takes the last";
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.SelEventID(), 12) << "other keys leave the selection";
}

// A screen reader finds the column as a list of its shown events, from the
// top down, and hears each event as the keys move the selection to it while
// the column keeps the keyboard focus, its name and its count.
TEST_F(DailyViewInput, AScreenReaderHearsEachEventAsTheKeysReachIt)
{
    AccessibleProbe probe;
    view.setActivityDate(QDate(2026, 12, 21));
    // A trip: type T with no end time (-1) and a duration of 25 minutes, so its spoken name gives
    // start and length instead of a range. Starting at 600, it comes last.
    view.AddEvent(13, 113, QStringLiteral("T"), QString(), QString(), 600, -1, 25, QString(),
                  QStringLiteral("To work"), QStringLiteral("Car (driver)"), true);
    // A widget gets the keyboard focus only in an active window, so activation has to come before
    // setFocus.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    // Drops what the probe gathered while the window opened, so that each later take holds the
    // notices of one key press.
    probe.take();
    ASSERT_TRUE(QAccessible::isActive());

    const QString first = "Monday 12/21/26, Event 11, Home, 8:00 AM to 9:00 AM";
    const QString second = "Monday 12/21/26, Event 12, Home, 9:00 AM to 10:00 AM";
    const QString trip = "Monday 12/21/26, Car (driver), To work, 10:00 AM, 25 minutes";
    QAccessibleInterface *column = AccessibleProbe::of(&view);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->role(), QAccessible::List);
    ASSERT_EQ(column->childCount(), 3) << "the hidden template is no child";
    const QString inOrder[] = {first, second, trip};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *item = column->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), inOrder[i]);
        EXPECT_EQ(item->parent()->object(), &view);
        EXPECT_EQ(column->indexOfChild(item), i);
    }

    const struct
    {
        Qt::Key key;
        QString heard;
    } moves[] = {{Qt::Key_Down, first},
                 {Qt::Key_Down, second},
                 {Qt::Key_End, trip},
                 {Qt::Key_Up, second},
                 {Qt::Key_Home, first}};
    for (const auto &m : moves) {
        QTest::keyClick(&view, m.key);
        // Comparing the whole list also proves that a key press gives one notice and no second one
        // for the same move.
        EXPECT_EQ(probe.take(), QStringList{"focus " + m.heard}) << m.heard.toStdString();
        // The keyboard focus stays on the view while the accessible focus is on the item, which is
        // why both are checked.
        EXPECT_TRUE(view.hasFocus());
        EXPECT_EQ(column->text(QAccessible::Name), "Monday 12/21/26");
        EXPECT_EQ(column->text(QAccessible::Description), "3 events");
        QAccessibleInterface *focused = column->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), m.heard);
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(focused->state().selected);
    }

    // Blocks put aside by a new fill are no children either.
    view.Clear();
    add(14, 480, 540);
    EXPECT_EQ(column->childCount(), 1);
    EXPECT_EQ(column->text(QAccessible::Description), "1 event");
    EXPECT_EQ(column->child(0)->text(QAccessible::Name),
              "Monday 12/21/26, Event 14, Home, 8:00 AM to 9:00 AM");
}

} // namespace
