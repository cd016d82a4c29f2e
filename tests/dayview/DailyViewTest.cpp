/*
 * Checks DailyView through its public calls, mostly without showing it: captions, the toggle
 * button, adding and clearing events, the look and place of the blocks, and the selection. Events
 * go in through AddEvent, and the tests then find the block widget by its object name, "Events(1)"
 * for the first, and compare it with what the view reports. Geometry is kept in twips and turned
 * into pixels for the widgets. Clear must leave nothing of the old events in the blocks of the
 * next fill.
 */
#include "DailyView.h"
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The duration follows from the two times. By default overlaps are let in; pass false to have the
// view refuse them. Returns whether the event was taken.
bool addActivity(DailyView &view, int id, int beg, int end, bool ignoreConflict = true)
{
    return view.AddEvent(id, 1, QStringLiteral("A"), QStringLiteral("Activity %1").arg(id),
                         QStringLiteral("1001"), beg, end, end - beg, QStringLiteral("Home"),
                         QStringLiteral("Alone"), QString(), ignoreConflict);
}

struct CaptionCase
{
    QDate date;
    const char *caption;

    friend void PrintTo(const CaptionCase &c, std::ostream *os)
    {
        *os << (c.date.isValid() ? c.date.toString(Qt::ISODate).toStdString() : "no date");
    }
};

class DailyViewCaption : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(DailyViewCaption, NamesTheDay)
{
    DailyView view;
    view.setActivityDate(GetParam().date);
    EXPECT_EQ(view.frameCaption(), QString::fromLatin1(GetParam().caption));
}

// Dates before 1980 count as no particular day, as does an invalid one; the rows for 31 December
// 1979 and 1 January 1980 pin the boundary.
INSTANTIATE_TEST_SUITE_P(Table, DailyViewCaption,
                         ::testing::Values(CaptionCase{QDate(1899, 12, 30), "Any Day"},
                                           CaptionCase{QDate(1979, 12, 31), "Any Day"},
                                           CaptionCase{QDate(1980, 1, 1), "Tue 1/1/80"},
                                           CaptionCase{QDate(2002, 3, 4), "Mon 3/4/02"},
                                           CaptionCase{QDate(2010, 11, 21), "Sun 11/21/10"},
                                           CaptionCase{QDate(), "Any Day"}));

TEST(DailyViewCaption, NewViewIsAnyDay)
{
    DailyView view;
    EXPECT_EQ(view.frameCaption(), QStringLiteral("Any Day"));
}

TEST(DailyViewToggle, ButtonNamesTheOtherLayoutAndSwitchesToIt)
{
    DailyView view;
    auto *button = view.findChild<QPushButton *>(QStringLiteral("CommandToggleView"));
    ASSERT_NE(button, nullptr) << "CommandToggleView missing";
    EXPECT_EQ(button->text(), QStringLiteral("View Calendar"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("View activities in calendar format"));
    // The caption names the layout that a click leads to, not the one showing, so it must change
    // together with the format.
    button->click();
    EXPECT_TRUE(view.IsTimeScaleFormat());
    EXPECT_EQ(button->text(), QStringLiteral("View List"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("View activities in list format"));
    view.setToggleViewButton(false);
    // The view is never shown here, so isVisible would be false in any case. isHidden tells
    // whether the button itself was hidden.
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(view.calendarFrameGeometry().y(), 0);
}

TEST(DailyViewEvents, AddEventRefusesAConflictUnlessToldToIgnoreIt)
{
    DailyView view;
    ASSERT_TRUE(addActivity(view, 1, 480, 540, false));
    // Event 2 would overlap event 1 from 500 to 540, and a refused event must leave both counts as
    // they were.
    EXPECT_FALSE(addActivity(view, 2, 500, 600, false));
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(view.loadedCount(), 1);
    // Starts at the very minute event 1 ends, which is no conflict.
    EXPECT_TRUE(addActivity(view, 3, 540, 600, false));
    EXPECT_TRUE(addActivity(view, 4, 500, 600, true));
    EXPECT_EQ(view.Count(), 3);
    EXPECT_TRUE(view.HasConflict());
    // Event 3 runs to 600, so a span from 590 overlaps it and one from 600 merely touches.
    EXPECT_TRUE(view.Conflict(590, 700));
    EXPECT_FALSE(view.Conflict(600, 700));
}

TEST(DailyViewEvents, FiftySecondEventIsRefusedAndClearEmptiesTheView)
{
    DailyView view;
    // The events touch without overlapping, the last ending at 50 * 20 + 20 = 1020.
    for (int n = 0; n < DailyView::MaxEvents; ++n)
        ASSERT_TRUE(addActivity(view, n + 1, n * 20, n * 20 + 20)) << n;
    // From 1400 to 1420 the day is free, so the refusal can come from the limit alone.
    EXPECT_FALSE(addActivity(view, 99, 1400, 1420));
    EXPECT_EQ(view.Count(), 51);
    view.Clear();
    EXPECT_EQ(view.Count(), 0);
    EXPECT_EQ(view.loadedCount(), 0);
    EXPECT_FALSE(view.HasGap(10));
    // An event over the whole day, with conflicts refused, gets in only if no earlier span is
    // left.
    EXPECT_TRUE(addActivity(view, 1, 0, 1440, false));
}

TEST(DailyViewEvents, BlockCarriesTheEventAndItsLook)
{
    DailyView view;
    view.AddEvent(7, 2, QStringLiteral("T"), QStringLiteral("To work"), QStringLiteral("0"), 450,
                  475, 25, QStringLiteral("Home"), QStringLiteral("Alone"), QStringLiteral("Bus"),
                  true);
    auto *block = view.findChild<QuivaEvent *>(QStringLiteral("Events(1)"));
    ASSERT_NE(block, nullptr) << "Events(1) missing";
    EXPECT_EQ(block->EventID(), 7);
    EXPECT_EQ(block->EventSeq(), 2);
    // For a trip the first line shows the means of travel, and the title goes to the tool tip. The
    // start of 450 minutes is written as 07:30 AM.
    EXPECT_EQ(block->lineText(1), QStringLiteral("Bus"));
    EXPECT_EQ(block->lineText(2), QStringLiteral("Alone"));
    EXPECT_EQ(block->lineText(4), QStringLiteral("07:30 AM Dur: 25"));
    EXPECT_EQ(block->toolTip(), QStringLiteral("To work"));
    EXPECT_EQ(block->BorderStyle(), 0);
    EXPECT_EQ(block->Appearance(), 0);
    EXPECT_TRUE(block->travelMarksVisible());
    // Asks whether the block would show if the view did, as the view itself is not on the screen.
    EXPECT_TRUE(block->isVisibleTo(&view));
    EXPECT_EQ(block->twipsGeometry(), view.eventGeometry(1));
}

TEST(DailyViewEvents, AFillAfterClearShowsOnlyTheNewEvents)
{
    DailyView view;
    view.AddEvent(3, 1, QStringLiteral("A"), QStringLiteral("Working"), QStringLiteral("1001"), 480,
                  1020, 540, QStringLiteral("Office"), QStringLiteral("Colleagues"), QString(),
                  true);
    // Selected before Clear, so that a selection carried over to the new block would be noticed.
    view.findChild<QuivaEvent *>(QStringLiteral("Events(1)"))->setSelected(true);
    view.Clear();
    view.AddEvent(7, 2, QStringLiteral("T"), QStringLiteral("To work"), QStringLiteral("0"), 450,
                  475, 25, QStringLiteral("Home"), QStringLiteral("Alone"), QStringLiteral("Bus"),
                  true);
    const auto blocks = view.findChildren<QuivaEvent *>();
    int shown = 0;
    // Counts every block widget, including the template and blocks put aside, of which none may
    // show beside the new one.
    for (const QuivaEvent *b : blocks)
        shown += b->isVisibleTo(&view) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    auto *block = view.findChild<QuivaEvent *>(QStringLiteral("Events(1)"));
    ASSERT_NE(block, nullptr) << "Events(1) missing";
    EXPECT_EQ(block->EventID(), 7);
    EXPECT_FALSE(block->Selected());
    EXPECT_EQ(block->lineText(1), QStringLiteral("Bus"));
    EXPECT_EQ(block->lineText(2), QStringLiteral("Alone"));
    EXPECT_EQ(block->lineText(3), QString());
    EXPECT_EQ(block->lineText(5), QString());
    EXPECT_TRUE(block->travelMarksVisible());
    EXPECT_EQ(block->twipsGeometry(), view.eventGeometry(1));
    EXPECT_EQ(view.findChild<QuivaEvent *>(QStringLiteral("Events(2)")), nullptr);
}

TEST(DailyViewEvents, PartsArePlacedInPixelsFromTheirTwips)
{
    DailyView view;
    // Set before the format, so that the layout below is worked out with 22 twips a minute.
    view.setFinalMinHeight(22);
    view.setIsTimeScaleFormat(true);
    addActivity(view, 1, 480, 540);
    const double perPixel = 1440.0 / view.logicalDpiY();
    auto *block = view.findChild<QuivaEvent *>(QStringLiteral("Events(1)"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(view.eventGeometry(1), QRect(615, 10560, 1424, 1320));
    // The width is the difference of the two rounded edges, not the rounded width, so a block's
    // right edge falls on the pixel its twips call for. At 96 dpi that is 136 - 41 = 95 wide, with
    // a top of 10560 / 15 = 704.
    EXPECT_EQ(block->geometry(),
              QRect(qRound(615 / perPixel), qRound(10560 / perPixel),
                    qRound(2039 / perPixel) - qRound(615 / perPixel), qRound(1320 / perPixel)));
    EXPECT_EQ(view.size(), QSize(qRound(2400 / perPixel), qRound(11520 / perPixel)));
    auto *label = view.findChild<QWidget *>(QStringLiteral("TimeScale(8)"));
    ASSERT_NE(label, nullptr) << "TimeScale(8) missing";
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("8:00 A.M."));
    EXPECT_EQ(label->y(), qRound(8 * 1320 / perPixel));

    view.setScrollBarValue(10000);
    // Scrolling moves the area up within the viewport by the same number of twips.
    EXPECT_EQ(view.eventsAreaGeometry().y(), -10000);
    // Far beyond the end, so the value must be held at the maximum.
    view.setScrollBarValue(1000000);
    EXPECT_EQ(view.scrollBarValue(), view.scrollBarMaximum());
}

TEST(DailyViewEvents, ResizingInPixelsSetsTheTwips)
{
    QWidget host;
    auto *view = new DailyView(&host);
    // The view is a child of a shown window, so a resize reaches it at once; Qt puts off the
    // resize event of a hidden widget.
    host.show();
    const double perPixel = 1440.0 / view->logicalDpiY();
    view->resize(200, 600);
    // At 96 dpi, 200 by 600 pixels become 3000 by 9000 twips, and the frame and the button are
    // each 6 narrower, 2994.
    EXPECT_EQ(view->twipsSize(), QSize(qRound(200 * perPixel), qRound(600 * perPixel)));
    EXPECT_EQ(view->calendarFrameGeometry().width(), qRound(200 * perPixel) - 6);
    EXPECT_EQ(view->toggleButtonGeometry().width(), qRound(200 * perPixel) - 6);
}

TEST(DailyViewSelection, TemplateCountsUntilTheFirstUnselect)
{
    DailyView view;
    // Before any Unselect the hidden template counts as the selected block, which gives 0 rather
    // than -1.
    EXPECT_EQ(view.SelEventID(), 0);
    EXPECT_EQ(view.SelEventSeq(), 0);
    view.Unselect();
    EXPECT_EQ(view.SelEventID(), -1);
    EXPECT_EQ(view.SelEventSeq(), -1);
    // The set value does not last: the next read works the selection out again from the blocks.
    view.setSelEventID(12);
    EXPECT_EQ(view.SelEventID(), -1);
}

TEST(DailyViewSelection, ComputedValuesRefuseToBeSet)
{
    DailyView view;
    addActivity(view, 1, 0, 60);
    // These properties come from the events, so setProperty must report failure and leave the
    // values as they are.
    EXPECT_FALSE(view.setProperty("Count", 5));
    EXPECT_FALSE(view.setProperty("SelEventSeq", 5));
    EXPECT_FALSE(view.setProperty("HasConflict", true));
    EXPECT_EQ(view.Count(), 1);
    // Still 0 and not -1, because adding an event does not unselect the template.
    EXPECT_EQ(view.SelEventSeq(), 0);
    EXPECT_FALSE(view.HasConflict());
}

} // namespace
