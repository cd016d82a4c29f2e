/*
 * Checks the geometry of DayLayout in twips, along with the hour captions and the names spoken to
 * screen readers, without opening any window. Two helpers build a day of known size, one with a
 * time scale and one as a list; tests then add events and compare rectangles with figures worked
 * out by hand. In the time scale a block's top comes from its start and its height from its
 * duration, and overlapping blocks share the width. In the list, blocks of equal height are
 * stacked by start time. Minute heights must be set before the format, because a layout takes them
 * up only when the format is set.
 */
#include "DayLayout.h"
#include "SpokenNames.h"
#include "TimeScale.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using qva::DayLayout;
using qva::TimeSpan;

// The control height a new view gets; the frame is then 11039 high and the
// viewport 10659.
constexpr int ControlHeight = 11520;
// The control's 11520 less 475 above the frame and 6 below gives the frame's 11039. The viewport
// begins 240 down in the frame and leaves 140 under it: 11039 - 380 = 10659.
constexpr int ViewportHeight = 10659;
// Right of the blocks: the area's margin, the scroll bar and the frame's.
constexpr int BesidesBlocks = 70 + 255 + 30 + 6;

// The width is worked back from the block width wanted: 1424 + 615 for the hour strip + 361 beside
// the blocks = 2400. This holds while the scroll bar shows, as it does for the heights used here.
DayLayout timeScaleDay(int finalMinHeight, int blockWidth = 1424)
{
    DayLayout day;
    day.resize(QSize(blockWidth + 615 + BesidesBlocks, ControlHeight));
    day.setFinalMinHeight(finalMinHeight);
    day.setTimeScaleFormat(true);
    return day;
}

// Gives the list the same outer size as the default time scale day. The minute height goes in
// before the format is set, for the same reason as there.
DayLayout listDay()
{
    DayLayout day;
    day.resize(QSize(2400, ControlHeight));
    day.setMinuteHeight(8);
    day.setTimeScaleFormat(false);
    return day;
}

// One event and the place expected for it. Times and duration are in minutes, finalMinHeight is
// twips per minute, and top and height are twips.
struct PlaceCase
{
    int finalMinHeight;
    int beg, duration;
    bool errorTime;
    int top, height;

    friend void PrintTo(const PlaceCase &c, std::ostream *os)
    {
        *os << "F" << c.finalMinHeight << " at " << c.beg << " for " << c.duration
            << (c.errorTime ? " in error" : "");
    }
};

class DailyViewTimeScalePlace : public ::testing::TestWithParam<PlaceCase>
{
};

// With 22 twips a minute, a start at 480 gives a top of 480 * 22 = 10560, and 60 minutes give a
// height of 1320.
TEST_P(DailyViewTimeScalePlace, TopFromStartHeightFromDuration)
{
    const PlaceCase &c = GetParam();
    DayLayout day = timeScaleDay(c.finalMinHeight);
    const int i = day.addEvent(TimeSpan{c.beg, c.beg + c.duration}, c.duration, c.errorTime);
    EXPECT_EQ(day.block(i).rect, QRect(615, c.top, 1424, c.height));
}

// Five minutes would be 110 high but are raised to the least height of 250. An event in error gets
// 300 whatever its duration, even for 600 minutes, and an unknown start of -1 is placed at the
// top.
INSTANTIATE_TEST_SUITE_P(Table, DailyViewTimeScalePlace,
                         ::testing::Values(PlaceCase{22, 480, 60, false, 10560, 1320},
                                           PlaceCase{22, 480, 5, false, 10560, 250},
                                           PlaceCase{22, 1380, 60, false, 30360, 1320},
                                           PlaceCase{10, 600, 30, false, 6000, 300},
                                           PlaceCase{22, 0, 30, false, 0, 660},
                                           PlaceCase{22, -1, 30, true, 0, 300},
                                           PlaceCase{22, 480, 600, true, 10560, 300}));

TEST(DailyViewTimeScalePlace, HeightComesFromDurationNotFromTheTimes)
{
    DayLayout day = timeScaleDay(22);
    // The span covers 120 minutes and would give 2640. The duration of 10 gives 220, which the
    // least height lifts to 250.
    const int i = day.addEvent(TimeSpan{480, 600}, 10, false);
    EXPECT_EQ(day.block(i).rect.height(), 250);
}

TEST(DailyViewTimeScale, HourLabelsAndLinesMarkEachHour)
{
    DayLayout day = timeScaleDay(22);
    for (int h = 0; h < qva::TimeScale::Hours; ++h) {
        EXPECT_EQ(day.hourLabel(h), QRect(0, 1320 * h, 615, 1320)) << "hour " << h;
        // A line marks the end of its hour, so the line of hour 0 lies at 1320, where the label of
        // hour 1 begins.
        EXPECT_EQ(day.hourLine(h).y1(), 1320 * (h + 1)) << "hour " << h;
    }
    EXPECT_EQ(day.timeScale(), QRect(0, 0, 615, 31680));
}

TEST(DailyViewTimeScale, AreaHoldsTheWholeDaySoTheScrollBarShows)
{
    DayLayout day = timeScaleDay(22);
    // The strip of 24 * 1320 = 31680 plus 200 to spare below it.
    EXPECT_EQ(day.eventsArea().height(), 31880);
    EXPECT_TRUE(day.scrollBarVisible());
    // The largest scroll value brings the foot of the area to the foot of the viewport: 31880 -
    // 10659 = 21221.
    EXPECT_EQ(day.scrollMax(), 31880 - ViewportHeight);
    EXPECT_EQ(day.scrollBar(), QRect(day.viewport().width(), 240, 255, ViewportHeight));
}

TEST(DailyViewTimeScale, HeightsTakeEffectAtTheNextLayoutSet)
{
    DayLayout day = timeScaleDay(10);
    // The new height is stored but not yet used: the event added next is still placed with 10 a
    // minute, at 4800. Setting the same format again is enough to lay the day out afresh.
    day.setFinalMinHeight(22);
    const int i = day.addEvent(TimeSpan{480, 540}, 60, false);
    EXPECT_EQ(day.block(i).rect, QRect(615, 4800, 1424, 600));
    day.setTimeScaleFormat(true);
    EXPECT_EQ(day.block(i).rect, QRect(615, 10560, 1424, 1320));
}

struct HourCase
{
    int hour;
    const char *caption;
    quint32 shade;
};

// The rows sit on both sides of each change: the darker shade runs up to 6 and starts again at 19,
// and hours 0 and 12 are both written as 12.
TEST(DailyViewTimeScale, CaptionsAndShades)
{
    const HourCase table[] = {{0, "12:00 A.M.", 0xC0C0C0},  {1, "1:00 A.M.", 0xC0C0C0},
                              {6, "6:00 A.M.", 0xC0C0C0},   {7, "7:00 A.M.", 0xE0E0E0},
                              {11, "11:00 A.M.", 0xE0E0E0}, {12, "12:00 P.M.", 0xE0E0E0},
                              {13, "1:00 P.M.", 0xE0E0E0},  {18, "6:00 P.M.", 0xE0E0E0},
                              {19, "7:00 P.M.", 0xC0C0C0},  {23, "11:00 P.M.", 0xC0C0C0}};
    for (const HourCase &c : table) {
        EXPECT_EQ(qva::TimeScale::caption(c.hour).toStdString(), c.caption) << c.hour;
        EXPECT_EQ(qva::TimeScale::shade(c.hour), c.shade) << c.hour;
    }
}

// The horizontal place of one block. Equality lets whole vectors be compared at once, and the
// stream operator makes a mismatch readable.
struct Placed
{
    int left, width;
    bool operator==(const Placed &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const Placed &p)
    {
        return os << '(' << p.left << ", " << p.width << ')';
    }
};

struct ConflictCase
{
    const char *name;
    int blockWidth;
    std::vector<TimeSpan> spans;
    // Left (from the hour strip) and width of each block after the last add.
    std::vector<Placed> placed;

    friend void PrintTo(const ConflictCase &c, std::ostream *os) { *os << c.name; }
};

class DailyViewAdjustConflict : public ::testing::TestWithParam<ConflictCase>
{
};

TEST_P(DailyViewAdjustConflict, OverlappingBlocksSitSideBySide)
{
    const ConflictCase &c = GetParam();
    DayLayout day = timeScaleDay(22, c.blockWidth);
    // The order of adding matters, since each new block is fitted against those already placed.
    for (const TimeSpan &span : c.spans)
        day.addEvent(span, span.endTime - span.begTime, false);
    std::vector<Placed> placed;
    // Blocks are read by index, in the order of adding, and the 615 of the hour strip is taken off
    // so the table can count from 0.
    for (int i = 1; i <= day.loadedCount(); ++i)
        placed.push_back({day.block(i).rect.x() - 615, day.block(i).rect.width()});
    EXPECT_EQ(placed, c.placed);
}

// In "three", the second event halves the first, giving 0 to 800 and 800 to 1600. The third
// overlaps both, so each is halved again where it stands, and the new block goes to the right of
// the last at 1200. In "narrow" the halves of 250 are kept, so the third starts at 500, outside
// the usual width. An odd 1001 is halved to 500, with one twip left over.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyViewAdjustConflict,
    ::testing::Values(
        ConflictCase{"two", 1600, {{480, 600}, {500, 550}}, {{0, 800}, {800, 800}}},
        // The stretch from 400 to 800 stays empty.
        ConflictCase{"three",
                     1600,
                     {{480, 600}, {500, 550}, {510, 520}},
                     {{0, 400}, {800, 400}, {1200, 400}}},
        ConflictCase{"touching", 1600, {{480, 540}, {540, 600}}, {{0, 1600}, {0, 1600}}},
        ConflictCase{"a later block apart",
                     1600,
                     {{480, 600}, {700, 800}, {500, 550}},
                     {{0, 800}, {0, 1600}, {800, 800}}},
        // Blocks of 300 twips or less are not narrowed further.
        ConflictCase{"narrow",
                     500,
                     {{480, 600}, {500, 550}, {510, 520}},
                     {{0, 250}, {250, 250}, {500, 250}}},
        ConflictCase{"exactly 300 wide is not halved again",
                     600,
                     {{480, 600}, {500, 550}, {510, 520}},
                     {{0, 300}, {300, 300}, {600, 300}}},
        ConflictCase{"odd width", 1001, {{480, 600}, {500, 550}}, {{0, 500}, {500, 500}}}));

TEST(DailyViewAdjustConflict, ListLayoutLeavesBlocksFullWidth)
{
    DayLayout day = listDay();
    day.addEvent(TimeSpan{480, 600}, 120, false);
    day.addEvent(TimeSpan{500, 550}, 50, false);
    // Even when asked for outright, the split does nothing in the list, where blocks lie one below
    // the other and cannot cover each other.
    day.adjustConflict(2);
    EXPECT_EQ(day.block(1).rect.x(), 0);
    EXPECT_EQ(day.block(2).rect.x(), 0);
    EXPECT_EQ(day.block(2).rect.width(), day.eventsArea().width());
}

TEST(DailyViewAdjustConflict, ChangeOfAreaSizeKeepsTheSplit)
{
    DayLayout day = timeScaleDay(22, 1600);
    day.addEvent(TimeSpan{480, 600}, 120, false);
    day.addEvent(TimeSpan{500, 550}, 50, false);
    // A block reaching past midnight makes the area taller.
    day.addEvent(TimeSpan{1430, 1440}, 100, false);
    EXPECT_EQ(day.block(1).rect.width(), 800);
    EXPECT_EQ(day.block(2).rect.x(), 615 + 800);
    // The halves follow the new width, 1000 / 2 = 500, instead of keeping their old size or going
    // back to full width.
    day.resize(QSize(1000 + 615 + BesidesBlocks, ControlHeight));
    EXPECT_EQ(day.block(1).rect.width(), 500);
    EXPECT_EQ(day.block(2).rect, QRect(615 + 500, 10560 + 440, 500, 1100));
}

TEST(DailyViewList, BlocksStackInStartOrderWithoutA16BitLimit)
{
    DayLayout day = listDay();
    // Added in reverse order of start time.
    for (int n = 60; n >= 10; --n)
        ASSERT_NE(day.addEvent(TimeSpan{n * 10, n * 10 + 5}, 5, false), 0);
    ASSERT_EQ(day.count(), 51);
    const std::vector<int> order = day.indexesInStartOrder();
    for (int n = 0; n < 51; ++n) {
        // The order holds block indexes counted from 1. As the events went in backwards, its first
        // entry is block 51.
        const QRect r = day.block(order[std::size_t(n)]).rect;
        EXPECT_EQ(r, QRect(0, n * 920, day.eventsArea().width(), 920)) << "block " << n + 1;
    }
    // The last block lies at 50 * 920 = 46000, beyond the 32767 that a signed 16-bit number can
    // hold.
    EXPECT_EQ(day.block(order.back()).rect.y(), 46000);
    EXPECT_EQ(day.eventsArea().height(), 51 * 920 + 140);
    EXPECT_EQ(day.scrollMax(), 51 * 920 + 140 - ViewportHeight);
}

TEST(DailyViewList, FiftySecondEventIsRefused)
{
    DayLayout day = listDay();
    for (int n = 0; n < 51; ++n)
        ASSERT_NE(day.addEvent(TimeSpan{n, n}, 0, false), 0);
    // Block indexes start at 1, which leaves 0 free to say that the event was not taken. A refusal
    // must change neither count.
    EXPECT_EQ(day.addEvent(TimeSpan{600, 660}, 60, false), 0);
    EXPECT_EQ(day.count(), 51);
    EXPECT_EQ(day.loadedCount(), 51);
}

TEST(DailyViewList, EqualStartsKeepTheOrderOfAdding)
{
    DayLayout day = listDay();
    day.addEvent(TimeSpan{600, 660}, 60, false);
    day.addEvent(TimeSpan{600, 620}, 20, false);
    day.addEvent(TimeSpan{540, 600}, 60, false);
    day.addEvent(TimeSpan{600, 605}, 5, false);
    // Block 3 starts earliest. The other three share the start 600 and must keep the order 1, 2,
    // 4, so sorting has to be stable.
    EXPECT_EQ(day.indexesInStartOrder(), (std::vector<int>{3, 1, 2, 4}));
    // Block 2 is third in the list, so two blocks of 920 lie above it.
    EXPECT_EQ(day.block(2).rect.y(), 1840);
}

TEST(DailyViewList, FewBlocksNeedNoScrollBar)
{
    DayLayout day = listDay();
    day.addEvent(TimeSpan{600, 660}, 60, false);
    EXPECT_FALSE(day.scrollBarVisible());
    EXPECT_EQ(day.viewport(), QRect(30, 240, 2394 - 50, ViewportHeight));
    // When the blocks do not fill it, the area still takes the viewport's size less 70 each way.
    EXPECT_EQ(day.eventsArea(), QRect(0, 0, 2394 - 120, ViewportHeight - 70));
}

TEST(DailyViewLayoutSwitch, TogglingTwiceReturnsEveryBlock)
{
    DayLayout day = timeScaleDay(22);
    // The first three events overlap and share the width, the fourth stands alone, and the last is
    // in error with an unknown start.
    const TimeSpan spans[] = {{480, 600}, {500, 550}, {510, 520}, {700, 760}, {-1, 30}};
    for (const TimeSpan &s : spans)
        day.addEvent(s, s.endTime - s.begTime, s.begTime < 0);
    std::vector<QRect> before;
    for (int i = 1; i <= day.loadedCount(); ++i)
        before.push_back(day.block(i).rect);
    day.setTimeScaleFormat(false);
    // A start of -1 sorts before every real time, so block 5 heads the list although it was added
    // last.
    EXPECT_EQ(day.block(5).rect.y(), 0);
    day.setTimeScaleFormat(true);
    for (int i = 1; i <= day.loadedCount(); ++i)
        EXPECT_EQ(day.block(i).rect, before[std::size_t(i - 1)]) << "block " << i;
}

TEST(DailyViewLayoutSwitch, ClearEmptiesTheDay)
{
    DayLayout day = listDay();
    day.addEvent(TimeSpan{600, 660}, 60, false);
    day.clear();
    EXPECT_EQ(day.count(), 0);
    EXPECT_EQ(day.loadedCount(), 0);
    // Asks about the whole day, so any span left behind by clear would be found here.
    EXPECT_FALSE(day.conflict(TimeSpan{0, 1440}));
}

TEST(DailyViewFrame, ToggleButtonMakesRoomAboveTheFrame)
{
    DayLayout day;
    day.resize(QSize(2400, ControlHeight));
    EXPECT_EQ(day.button(), QRect(5, 0, 2394, 375));
    EXPECT_EQ(day.frame(), QRect(0, 475, 2394, 11039));
    day.setToggleViewButton(false);
    // Without the button the frame takes over the 475 twips above it: 11039 + 475 = 11514. The
    // repeated call below must not add them a second time.
    EXPECT_EQ(day.frame(), QRect(0, 0, 2394, 11514));
    // Setting it again changes nothing more.
    day.setToggleViewButton(false);
    EXPECT_EQ(day.frame(), QRect(0, 0, 2394, 11514));
    day.setToggleViewButton(true);
    EXPECT_EQ(day.frame(), QRect(0, 475, 2394, 11039));
}

} // namespace

TEST(DailyViewSpokenNames, WhatAScreenReaderSays)
{
    EXPECT_EQ(qva::spokenDayName(QDate(2026, 12, 21)), "Monday 12/21/26");
    // This date stands for no particular day.
    EXPECT_EQ(qva::spokenDayName(QDate(1899, 12, 30)), "Any Day");
    const struct
    {
        const char *type, *title, *place;
        int beg, end, duration;
        const char *spoken;
    } cases[] = {
        {"A", "Working at the usual workplace", "at the Business Park", 495, 1020, 525,
         "Working at the usual workplace, at the Business Park, 8:15 AM to 5:00 PM"},
        {"A", "Haircut", "", -1, -1, 30, "Haircut, time not known"},
        {"A", "Shopping", "at Mall", 600, -1, 0, "Shopping, at Mall, from 10:00 AM"},
        {"A", "Class", "at School", -1, 660, 0, "Class, at School, until 11:00 AM"},
        {"A", "Night shift", "at Plant", 0, 1440, 1440,
         "Night shift, at Plant, 12:00 AM to midnight"},
        {"A", "", "at Cafe", 720, 780, 60, "at Cafe, 12:00 PM to 1:00 PM"},
        {"T", "Car (driver)", "To work", 470, -1, 25, "Car (driver), To work, 7:50 AM, 25 minutes"},
        {"T", "Walk", "", 470, -1, 1, "Walk, 7:50 AM, 1 minute"},
        {"T", "Bus", "", 470, -1, 0, "Bus, 7:50 AM"},
    };
    // A time of -1 is unknown: with one end missing the name says "from" or "until", with both
    // "time not known". An end of 1440 is spoken as midnight, while a start of 0 is 12:00 AM.
    // Empty titles and places are left out with their comma. Type T gives start and duration, with
    // "minute" in the singular for 1 and nothing for 0.
    for (const auto &c : cases) {
        EXPECT_EQ(qva::spokenEventName(QString::fromUtf8(c.type), QString::fromUtf8(c.title),
                                       QString::fromUtf8(c.place), c.beg, c.end, c.duration)
                      .toStdString(),
                  c.spoken);
    }
}
