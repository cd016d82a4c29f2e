/*
 * Checks the texts an event block builds from its properties, along with the time check, the
 * colours, the change notices and the tool tips. Setters do the work: each one stores its value
 * and refreshes only what depends on it, so the order of the sets and the type held at that moment
 * decide the outcome. The tables therefore set the type first and then the remaining properties in
 * a given order.
 */
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct TimesCase
{
    const char *type;
    // Times are minutes since midnight and the duration is in minutes; -1 means not known.
    int beg, end, duration;
    const char *line4;
    bool errorTime;

    friend void PrintTo(const TimesCase &c, std::ostream *os)
    {
        *os << c.type << ' ' << c.beg << '-' << c.end << " dur " << c.duration;
    }
};

class QuivaEventTimes : public ::testing::TestWithParam<TimesCase>
{
};

TEST_P(QuivaEventTimes, LineFourAndErrorTime)
{
    const TimesCase &c = GetParam();
    QuivaEvent block;
    block.setEventType(QString::fromLatin1(c.type));
    block.setBegTime(c.beg);
    block.setEndTime(c.end);
    block.setDuration(c.duration);
    EXPECT_EQ(block.lineText(4), QString::fromLatin1(c.line4));
    EXPECT_EQ(block.ErrorTime(), c.errorTime);
}

// 555 minutes is 9 * 60 + 15, shown as 09:15 AM, and both 0 and 720 show as 12 o'clock. An
// activity is in error when a time is unknown or the end comes before the start: 600 to 540 fails,
// 600 to 600 passes, and 1380 to 30 fails although it could run past midnight. A trip is in error
// without a start or with a duration of 0 or -1, and its line shows no end time.
INSTANTIATE_TEST_SUITE_P(
    Table, QuivaEventTimes,
    ::testing::Values(TimesCase{"A", 510, 555, 45, "08:30 AM-09:15 AM Dur: 45", false},
                      TimesCase{"A", 0, 1439, 1439, "12:00 AM-11:59 PM Dur: 1439", false},
                      TimesCase{"A", 720, 780, 60, "12:00 PM-01:00 PM Dur: 60", false},
                      TimesCase{"A", -1, 600, 30, "Start ?-10:00 AM Dur: 30", true},
                      TimesCase{"A", 600, 540, 0, "10:00 AM-09:00 AM Dur: 0", true},
                      TimesCase{"A", 600, 600, 0, "10:00 AM-10:00 AM Dur: 0", false},
                      TimesCase{"A", 510, -1, 0, "08:30 AM-End ? Dur: 0", true},
                      // A length that is not known shows no figure at all; a
                      // trip's says it is not known.
                      TimesCase{"A", 510, -1, -1, "08:30 AM-End ?", true},
                      TimesCase{"A", 1380, 30, -1, "11:00 PM-12:30 AM", true},
                      TimesCase{"T", 510, -1, -1, "08:30 AM Dur: ?", true},
                      TimesCase{"T", 510, 530, 20, "08:30 AM Dur: 20", false},
                      TimesCase{"T", 510, 530, 0, "08:30 AM Dur: 0", true},
                      TimesCase{"T", -1, 530, 20, "Start ? Dur: 20", true},
                      // Only "A" gets the activity check; only "T" the travel texts.
                      TimesCase{"X", 510, 400, 10, "08:30 AM-06:40 AM Dur: 10", false}));

TEST(QuivaEventTimes, CheckUsesTheValuesHeldAtEachSet)
{
    QuivaEvent block;
    block.setBegTime(600);
    block.setEndTime(540);
    EXPECT_TRUE(block.ErrorTime());
    // The check runs again with this set, so the later end clears the flag that 540 had raised.
    block.setEndTime(660);
    EXPECT_FALSE(block.ErrorTime());
    // A change of type alone does not run the check again.
    block.setEventType(QStringLiteral("T"));
    EXPECT_FALSE(block.ErrorTime());
    // The duration of 0 is an error for a trip, but it takes this set to notice it.
    block.setDuration(0);
    EXPECT_TRUE(block.ErrorTime());
}

TEST(QuivaEventTimes, TravelDoesNotRebuildTheEndText)
{
    QuivaEvent block;
    block.setBegTime(510);
    block.setEndTime(540);
    block.setEventType(QStringLiteral("T"));
    block.setEndTime(600);
    block.setEventType(QStringLiteral("A"));
    block.setDuration(5);
    EXPECT_EQ(block.lineText(4), QStringLiteral("08:30 AM-09:00 AM Dur: 5"));
}

TEST(QuivaEventTimes, InitialTimeFollowsEveryStartSet)
{
    QuivaEvent block;
    block.setBegTime(480);
    block.setBegTime(-1);
    // An unknown start replaces the earlier 480 like any other value.
    EXPECT_EQ(block.InitialTime(), -1);
    // No end time has been set yet, so its text is still empty.
    EXPECT_EQ(block.lineText(4), QStringLiteral("Start ?- Dur: 0"));
}

TEST(QuivaEventTimes, ComputedValuesRefuseToBeSet)
{
    QuivaEvent block;
    block.setBegTime(-1);
    // setProperty returns false for a property without a setter, and the values computed from the
    // start of -1 stay.
    EXPECT_FALSE(block.setProperty("ErrorTime", false));
    EXPECT_FALSE(block.setProperty("InitialTime", 100));
    EXPECT_TRUE(block.ErrorTime());
    EXPECT_EQ(block.InitialTime(), -1);
}

struct LinesCase
{
    const char *type;
    // Properties in the order they are set.
    std::vector<std::pair<const char *, const char *>> sets;
    std::array<const char *, 6> lines;

    friend void PrintTo(const LinesCase &c, std::ostream *os)
    {
        *os << c.type;
        for (const auto &set : c.sets)
            *os << ' ' << set.first;
    }
};

class QuivaEventLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(QuivaEventLines, EachTextLandsInItsLine)
{
    const LinesCase &c = GetParam();
    QuivaEvent block;
    block.setEventType(QString::fromLatin1(c.type));
    for (const auto &[name, value] : c.sets)
        ASSERT_TRUE(block.setProperty(name, QString::fromLatin1(value))) << name;
    for (int line = 1; line <= 6; ++line) {
        if (line == 4)
            continue;
        EXPECT_EQ(block.lineText(line), QString::fromLatin1(c.lines[line - 1])) << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuivaEventLines,
    ::testing::Values(LinesCase{"A",
                                {{"Description", "Working"},
                                 {"Location", "Office"},
                                 {"Accompany", "Colleagues"},
                                 {"TravelMode", "Bus"}},
                                {"Working", "", "Office", "", "Colleagues", ""}},
                      LinesCase{"T",
                                {{"Description", "Trip"},
                                 {"Location", "Office"},
                                 {"Accompany", "Alone"},
                                 {"TravelMode", "Bus"}},
                                {"Bus", "Alone", "", "", "", ""}},
                      LinesCase{"T",
                                {{"TravelMode", "Bus"}, {"Description", "To work"}},
                                {"To work", "", "", "", "", ""}}));

TEST(QuivaEventColours, SelectionTurnsTheBackgroundAndKeepsLineThreeBlue)
{
    QuivaEvent block;
    EXPECT_EQ(block.BackColor(), 0x00FFFFFFu);
    block.setSelected(true);
    EXPECT_EQ(block.BackColor(), 0x80000018u);
    EXPECT_EQ(block.lineColor(3), 0x00FF0000u);
    block.setSelected(false);
    EXPECT_EQ(block.BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(block.lineColor(3), 0x00FF0000u);
    EXPECT_EQ(block.lineColor(1), 0x00000080u);
}

TEST(QuivaEventNotice, EveryPropertySetIsReportedByName)
{
    const std::vector<std::pair<const char *, QVariant>> sets{
        {"Enabled", true},        {"BegTime", 60},          {"EndTime", 90},
        {"Activity", "7"},        {"GroupID", 3},           {"PersonID", 4},
        {"Location", "Home"},     {"Accompany", "Alone"},   {"TravelMode", "Walk"},
        {"BackColor", 0xFFu},     {"ForeColor", 0xFF00u},   {"Font", QFont("Arial", 9)},
        {"BackStyle", 0},         {"EventID", 5},           {"EventSeq", 2},
        {"Description", "Sleep"}, {"ToolTipText", "Sleep"}, {"Selected", true},
        {"EventType", "T"},       {"Duration", 30},         {"BorderStyle", 0},
        {"Appearance", 1}};
    QuivaEvent block;
    QSignalSpy spy(&block, &QuivaEvent::PropertyChanged);
    // Setting Selected also turns the background, yet a single notice under its own name is
    // expected. Appearance is already 1 on a new block, so a set is reported even if it changes
    // nothing. takeFirst() empties the spy for the next property.
    for (const auto &[name, value] : sets) {
        ASSERT_TRUE(block.setProperty(name, value)) << name;
        ASSERT_EQ(spy.size(), 1) << name;
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QString::fromLatin1(name));
        EXPECT_EQ(block.property(name), value) << name;
    }
}

TEST(QuivaEventNotice, ToolTipTextShowsOnTheLinesAndTheBlocksOwnTipElsewhere)
{
    QuivaEvent block;
    block.setTwipsGeometry(QRect(0, 0, 2340, 1530));
    block.setToolTip(QStringLiteral("Lunch"));
    block.setToolTipText(QStringLiteral("Lunch with Ann"));
    const double perPixel = 1440.0 / block.logicalDpiY();
    for (int line = 1; line <= 6; ++line) {
        const QRect t = block.lineGeometry(line);
        const QPoint centre(qRound((t.x() + t.width() / 2) / perPixel),
                            qRound((t.y() + t.height() / 2) / perPixel));
        EXPECT_EQ(block.toolTipAt(centre), QStringLiteral("Lunch with Ann")) << "line " << line;
    }
    // The bottom row of pixels lies below the last line, where the block's own tip applies.
    EXPECT_EQ(block.toolTipAt(QPoint(block.width() / 2, block.height() - 1)),
              QStringLiteral("Lunch"));
    // With the text for the lines cleared, the block's own tip shows near the top as well.
    block.setToolTipText(QString());
    EXPECT_EQ(block.toolTipAt(QPoint(block.width() / 2, 2)), QStringLiteral("Lunch"));
}

} // namespace
