/*
 * Checks the rules for spans of minutes within a day: when two overlap, and whether a list of them
 * leaves a gap or holds a conflict. Two tables feed two parameterised tests, and the small
 * printers make a failing row readable. Touching spans do not overlap, and a break counts as a gap
 * only when it is longer than the threshold.
 */
#include "TimeSpans.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using qva::TimeSpan;

// Lets the printer of OverlapCase below write both spans, for example as 480-540.
std::ostream &operator<<(std::ostream &os, const TimeSpan &s)
{
    return os << s.begTime << '-' << s.endTime;
}

struct OverlapCase
{
    TimeSpan a, b;
    bool overlap;

    friend void PrintTo(const OverlapCase &c, std::ostream *os) { *os << c.a << ' ' << c.b; }
};

class DailyViewOverlap : public ::testing::TestWithParam<OverlapCase>
{
};

// Overlap must not depend on which span comes first, so each row is tried both ways round.
TEST_P(DailyViewOverlap, BothWaysAlike)
{
    const OverlapCase &c = GetParam();
    EXPECT_EQ(qva::timesOverlap(c.a, c.b), c.overlap);
    EXPECT_EQ(qva::timesOverlap(c.b, c.a), c.overlap);
}

// The rows fit one rule: each span begins before the other ends. So 540 against 540 is no overlap,
// and 539 is. An empty span counts inside another (600 within 540 to 660) but not at its end, nor
// against its own equal.
INSTANTIATE_TEST_SUITE_P(Table, DailyViewOverlap,
                         ::testing::Values(OverlapCase{{480, 540}, {540, 600}, false},
                                           OverlapCase{{480, 540}, {539, 600}, true},
                                           OverlapCase{{600, 600}, {540, 660}, true},
                                           OverlapCase{{660, 660}, {540, 660}, false},
                                           OverlapCase{{600, 600}, {600, 600}, false},
                                           OverlapCase{{480, 600}, {500, 550}, true},
                                           OverlapCase{{-1, -1}, {0, 1439}, false},
                                           OverlapCase{{-1, 100}, {0, 1439}, true}));

// Spans of one day with the answers expected from both checks. The threshold is in minutes and
// matters to the gap check alone.
struct DayCase
{
    const char *name;
    std::vector<TimeSpan> spans;
    int threshold;
    bool gap;
    bool conflict;

    friend void PrintTo(const DayCase &c, std::ostream *os) { *os << c.name; }
};

class DailyViewDayCheck : public ::testing::TestWithParam<DayCase>
{
};

TEST_P(DailyViewDayCheck, GapAndConflict)
{
    const DayCase &c = GetParam();
    EXPECT_EQ(qva::hasGap(c.spans, c.threshold), c.gap);
    EXPECT_EQ(qva::hasConflict(c.spans), c.conflict);
}

// With a threshold of 10, the break from 420 to 435 is a gap and the one from 420 to 430 is not.
// The stretches before the first span and after the last count as well, but an empty day has no
// gap. In the row on neighbours, 520 to 530 is exactly ten, so the overlap alone is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyViewDayCheck,
    ::testing::Values(
        DayCase{"empty", {}, 10, false, false},
        DayCase{"covered with a short break", {{0, 420}, {425, 1435}}, 10, false, false},
        DayCase{"break of fifteen", {{0, 420}, {435, 1435}}, 10, true, false},
        DayCase{"break of exactly ten", {{0, 420}, {430, 1435}}, 10, false, false},
        DayCase{"ends at 23:45", {{0, 1425}}, 10, true, false},
        DayCase{"ends at 23:50", {{0, 1430}}, 10, false, false},
        DayCase{"whole day", {{0, 1439}}, 10, false, false},
        DayCase{"starts at 00:05", {{5, 1439}}, 10, false, false},
        DayCase{"starts at 00:11", {{11, 1439}}, 10, true, false},
        // The end of the day is read from the block that begins last.
        DayCase{"long block encloses a later one", {{0, 1439}, {100, 200}}, 10, true, true},
        DayCase{"touching", {{0, 600}, {600, 1439}}, 10, false, false},
        DayCase{"one minute over", {{0, 601}, {600, 1439}}, 10, false, true},
        DayCase{
            "overlap found among neighbours", {{0, 900}, {500, 520}, {530, 1439}}, 10, false, true},
        DayCase{"zero threshold", {{0, 600}, {601, 1440}}, 0, true, false}));

} // namespace
