/*
 * Checks the rules of the usual week on plain values, without a database or a window. Small
 * helpers turn clock texts and day patterns into inputs and expected results, with times as
 * minutes after midnight. Tables of named cases then go through suggestUsualWeek, tripMinutesFrom,
 * UsualWeekTicks and usualWeekWindowSize. Lists are compared whole, so the order of suggestions
 * counts as much as their content.
 */
#include "usualweek/UsualWeekRule.h"
#include "usualweek/UsualWeekTicks.h"
#include "usualweek/UsualWeekWindowSize.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::usualweek;

namespace vanto::usualweek {

// GoogleTest finds PrintTo through the namespace of the argument's type, which is why both
// overloads are in vanto::usualweek and not in the unnamed namespace below. Without them a failed
// comparison would print raw bytes.
void PrintTo(const Suggestion &s, std::ostream *os)
{
    *os << s.eventType.toStdString() << " day " << s.day << " act " << s.activityId << " at "
        << s.locationId << " " << s.start << "-" << s.end << " with " << s.companions.toStdString()
        << " mode " << s.modeId << " vehicle " << s.vehicleId << " from " << s.originLocationId;
}

// Prints " planned " for a reason other than Overlaps.
void PrintTo(const LeftOut &o, std::ostream *os)
{
    *os << "day " << o.day << " act " << o.activityId << " " << o.start << "-" << o.end
        << (o.reason == LeftOut::Reason::Overlaps ? " overlaps " : " planned ") << o.byActivityId;
}

} // namespace vanto::usualweek

namespace {

// Minutes after midnight; "24:00" is the end of the day.
int at(const char *clock)
{
    // QTime has no 24:00 and would give an invalid time, so the end of the day is handled first.
    if (QLatin1String(clock) == QLatin1String("24:00"))
        return EndOfDay;
    // "09:30" gives 9 * 60 + 30 = 570. A text that does not parse gives -61, since an invalid
    // QTime has -1 for hour and minute.
    const QTime t = QTime::fromString(QLatin1String(clock), QStringLiteral("HH:mm"));
    return t.hour() * 60 + t.minute();
}

// days as "MTWTFSS" with '.' for a day left out; an empty clock is unknown.
TypicalActivity activity(qint32 id, const char *days, const char *start, const char *end,
                         QList<qint32> places = {}, const char *with = "|:")
{
    TypicalActivity a;
    a.activityId = id;
    // A null days stands for a routine without fixed days; the loop is then skipped and the days
    // keep their defaults. Otherwise the text needs seven characters.
    a.fixedDays = days != nullptr;
    // Index 0 is Monday here, while a Suggestion counts its days from 1, so "M.W...." is expected
    // as days 1 and 3.
    for (int d = 0; days && d < 7; ++d)
        a.days[std::size_t(d)] = days[d] != '.';
    a.fixedTime = true;
    // An empty text leaves the start unset, which differs from "00:00", a known start of 0. The
    // end works the same way.
    if (*start)
        a.start = at(start);
    if (*end)
        a.end = at(end);
    a.places = places;
    a.companions = QLatin1String(with);
    return a;
}

// The three zeros are mode, vehicle and origin, which belong to trips only. The default place 101
// is what the rule gives an activity with no places of its own.
Suggestion event(int day, qint32 id, const char *start, const char *end, qint32 place = 101,
                 const char *with = "|:")
{
    return {day, QStringLiteral("A"), id, place, at(start), at(end), QLatin1String(with), 0, 0, 0};
}

// A trip arriving at the activity's start after the default length; from 0
// is an origin left for the member.
Suggestion trip(int day, qint32 id, const char *arrival, qint32 to, int mode, qint32 vehicle = 0,
                qint32 from = HomeLocationId, const char *with = "|:")
{
    // The id is that of the activity the trip leads to, not one of its own. Start is counted back
    // from the arrival, so an arrival earlier than DefaultTripMinutes after midnight would come
    // out negative; the case just after midnight spells out its trip instead.
    return {day,         QStringLiteral("T"), id,   to,      at(arrival) - DefaultTripMinutes,
            at(arrival), QLatin1String(with), mode, vehicle, from};
}

// Sets the count to the number of listed vehicles; the case where the two differ is built by hand
// below.
HouseholdVehicles cars(QList<qint32> ids)
{
    HouseholdVehicles v;
    v.count = int(ids.size());
    for (qint32 id : ids)
        v.listed.append({id, QStringLiteral("Make-Model")});
    return v;
}

// The last argument is the activity that kept the time.
LeftOut overlapped(int day, qint32 id, const char *start, const char *end, qint32 by)
{
    return {day, id, at(start), at(end), LeftOut::Reason::Overlaps, by};
}

// One row of the table below: an input and the two lists expected from it, both in order.
struct Case
{
    const char *name;
    UsualWeekInput in;
    QList<Suggestion> suggestions;
    QList<LeftOut> leftOut;
};

// Leaves the rest at its defaults, which the expected results show to be no travel mode, nothing
// planned and all seven days open.
UsualWeekInput withActivities(QList<TypicalActivity> activities)
{
    UsualWeekInput in;
    in.activities = activities;
    return in;
}

TEST(UsualWeekRule, TurnsTheRoutineIntoPlans)
{
    // Each of these three lacks one thing a suggestion needs: an end, fixed days or a fixed time.
    // They are expected to give nothing at all, not even a line among those left out.
    UsualWeekInput noEnd = withActivities({activity(115, "MTWTF..", "09:00", "")});
    UsualWeekInput noFixedDays = withActivities({activity(115, nullptr, "09:00", "17:00")});
    UsualWeekInput noFixedTime = withActivities({activity(115, "M......", "09:00", "17:00")});
    noFixedTime.activities[0].fixedTime = false;

    // The shorter activity is listed first, so the result cannot come from the order of the list:
    // nine hours of 115 win over one hour of 152. On Tuesday only 115 is usual and nothing is left
    // out.
    UsualWeekInput overlap = withActivities(
        {activity(152, "M.W....", "17:30", "18:30"), activity(115, "MTW....", "09:00", "18:00")});

    // Each night is cut at midnight. Monday's second piece falls on Tuesday, and Sunday's goes
    // round to Monday of the same week, which makes four pieces out of two nights.
    UsualWeekInput sleep = withActivities({activity(161, "M.....S", "22:30", "06:45")});

    // The base for the trip cases: one activity at place 240 with no travel mode, so by itself it
    // gives no trip.
    UsualWeekInput noMode = withActivities({activity(115, "M......", "09:00", "17:00", {240})});
    // The vehicle a new trip by the mode starts with in the event dialog.
    const auto byMode = [&](int mode, HouseholdVehicles vehicles) {
        // Works on a copy, so no case changes the input of another.
        UsualWeekInput in = noMode;
        in.travelMode = mode;
        in.vehicles = vehicles;
        return in;
    };
    HouseholdVehicles unlisted;
    // The household has a vehicle but none is listed, so a trip as driver is expected with vehicle
    // 0.
    unlisted.count = 1;

    UsualWeekInput longer = noMode;
    longer.travelMode = 1;
    // 09:00 less 40 minutes makes the trip start at 08:20.
    longer.tripMinutes = 40;
    UsualWeekInput early = withActivities({activity(125, "M......", "00:10", "02:00", {204}),
                                           activity(126, ".T.....", "00:00", "01:00", {204})});
    // Monday's activity starts at 00:10, so its trip is cut to the ten minutes since midnight.
    // Tuesday's starts at 00:00, which leaves no time for a trip, and none is expected.
    early.travelMode = 1;

    // Where the member is when a trip starts: home as the day begins, the
    // place of the previous suggestion, not known after one at no known place.
    UsualWeekInput tuesday = withActivities({activity(138, ".T.....", "08:00", "08:15", {206}),
                                             activity(101, ".T.....", "12:00", "13:00"),
                                             activity(152, ".T.....", "18:00", "19:30", {225}),
                                             activity(162, ".T.....", "20:00", "20:30", {1})});
    // The noon activity has no place, so no trip leads to it and the trip after it has origin 0.
    // The evening trip home knows its origin again, 225.
    tuesday.travelMode = 2;
    tuesday.vehicles = cars({10101, 10102});

    UsualWeekInput dayOut = withActivities({activity(161, "MTWTFSS", "23:00", "07:00"),
                                            activity(138, "M......", "08:00", "08:15", {206}),
                                            activity(115, "M......", "09:00", "14:00", {222}),
                                            activity(152, "M......", "14:00", "15:00", {222}),
                                            activity(162, "M......", "18:30", "19:00", {1})});
    // Sleep has no place, so the first trip starts from 0 and not from home. Activities 115 and
    // 152 are both at 222, so one trip serves the two.
    dayOut.travelMode = 5;
    // Only Monday is open. Its early piece of sleep belongs to Sunday's night and is still
    // expected, while the piece that Monday's night leaves on Tuesday is not.
    dayOut.openDays = {true, false, false, false, false, false, false};

    UsualWeekInput planned = withActivities(
        {activity(115, "MT.....", "09:00", "17:00"), activity(152, "..W....", "18:00", "19:00")});
    // Monday already has activity 115, so the usual one is left out as planned, though Tuesday's
    // stays. On Wednesday 137 overlaps the last half hour of sports. The entry without times does
    // not appear as a reason.
    planned.planned = {{1, 115, at("10:00"), at("12:00")},
                       {3, 137, at("18:30"), at("19:30")},
                       {3, 1001, std::nullopt, std::nullopt}};

    UsualWeekInput closed = withActivities({activity(115, "MTWTF..", "09:00", "17:00")});
    // Of the five usual days only Wednesday and Thursday are open. The open weekend adds nothing,
    // because the routine does not include it.
    closed.openDays = {false, false, true, true, false, true, true};

    // Expected suggestions are sorted by day and then by start, so a trip stands directly before
    // the activity it leads to.
    const Case cases[] = {
        {"FixedDaysAndTimesOnEachDay",
         withActivities({activity(115, "M.W.F..", "09:00", "14:00", {222}, "|3|:")}),
         {event(1, 115, "09:00", "14:00", 222, "|3|:"),
          event(3, 115, "09:00", "14:00", 222, "|3|:"),
          event(5, 115, "09:00", "14:00", 222, "|3|:")},
         {}},
        {"MissingEndIsNotSuggested", noEnd, {}, {}},
        {"NoFixedDaysIsNotSuggested", noFixedDays, {}, {}},
        {"NoFixedTimeIsNotSuggested", noFixedTime, {}, {}},
        {"FirstOfSeveralPlaces",
         withActivities({activity(125, ".....S.", "10:00", "11:00", {204, 213})}),
         {event(6, 125, "10:00", "11:00", 204)},
         {}},
        {"EndAtMidnight",
         withActivities({activity(146, "....F..", "19:00", "24:00")}),
         {{5, QStringLiteral("A"), 146, 101, at("19:00"), EndOfDay, QStringLiteral("|:"), 0, 0, 0}},
         {}},
        {"LongerActivityKeepsItsTime",
         overlap,
         {event(1, 115, "09:00", "18:00"), event(2, 115, "09:00", "18:00"),
          event(3, 115, "09:00", "18:00")},
         {overlapped(1, 152, "17:30", "18:30", 115), overlapped(3, 152, "17:30", "18:30", 115)}},
        {"CrossingMidnightEndsOnTheNextDayOfTheWeek",
         sleep,
         {event(1, 161, "00:00", "06:45"), event(1, 161, "22:30", "24:00"),
          event(2, 161, "00:00", "06:45"), event(7, 161, "22:30", "24:00")},
         {}},
        {"NoModeNoTrip", noMode, {event(1, 115, "09:00", "17:00", 240)}, {}},
        {"CarAsDriverTakesTheFirstListedVehicle",
         byMode(2, cars({10102, 10101})),
         {trip(1, 115, "09:00", 240, 2, 10102), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"HouseholdCarTakesIt",
         byMode(4, cars({10101})),
         {trip(1, 115, "09:00", 240, 4, 10101), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"CarAsPassengerTakesIt",
         byMode(8, cars({10101})),
         {trip(1, 115, "09:00", 240, 8, 10101), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"BusTakesNoVehicle",
         byMode(5, cars({10101})),
         {trip(1, 115, "09:00", 240, 5), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"CarWithoutAVehicleToList",
         byMode(2, unlisted),
         {trip(1, 115, "09:00", 240, 2), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"TripDepartsItsLengthBeforeTheStart",
         longer,
         {{1, "T", 115, 240, at("08:20"), at("09:00"), "|:", 1, 0, HomeLocationId},
          event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"TripJustAfterMidnightIsShorter",
         early,
         {{1, "T", 125, 204, 0, 10, "|:", 1, 0, HomeLocationId},
          event(1, 125, "00:10", "02:00", 204),
          event(2, 126, "00:00", "01:00", 204)},
         {}},
        {"OriginAcrossUnknownPlaces",
         tuesday,
         {trip(2, 138, "08:00", 206, 2, 10101), event(2, 138, "08:00", "08:15", 206),
          event(2, 101, "12:00", "13:00"), trip(2, 152, "18:00", 225, 2, 10101, 0),
          event(2, 152, "18:00", "19:30", 225), trip(2, 162, "20:00", 1, 2, 10101, 225),
          event(2, 162, "20:00", "20:30", 1)},
         {}},
        {"TripsOnlyWhereTheMemberGoes",
         dayOut,
         {event(1, 161, "00:00", "07:00"), trip(1, 138, "08:00", 206, 5, 0, 0),
          event(1, 138, "08:00", "08:15", 206), trip(1, 115, "09:00", 222, 5, 0, 206),
          event(1, 115, "09:00", "14:00", 222), event(1, 152, "14:00", "15:00", 222),
          trip(1, 162, "18:30", HomeLocationId, 5, 0, 222), event(1, 162, "18:30", "19:00", 1),
          event(1, 161, "23:00", "24:00")},
         {}},
        {"ExistingPlansKeepTheirTime",
         planned,
         {event(2, 115, "09:00", "17:00")},
         {{1, 115, at("09:00"), at("17:00"), LeftOut::Reason::AlreadyPlanned, 115},
          overlapped(3, 152, "18:00", "19:00", 137)}},
        {"OnlyOpenDays",
         closed,
         {event(3, 115, "09:00", "17:00"), event(4, 115, "09:00", "17:00")},
         {}},
    };
    for (const Case &c : cases) {
        // Names the case in a failure; the two comparisons alone would not say which row it was.
        SCOPED_TRACE(c.name);
        const UsualWeek week = suggestUsualWeek(c.in);
        EXPECT_EQ(week.suggestions, c.suggestions);
        EXPECT_EQ(week.leftOut, c.leftOut);
    }
}

// The length is rounded to the nearest five minutes and kept between 5 and 120: 17 becomes 15, 18
// becomes 20, -10 becomes 5 and 600 becomes 120. Text that is no number gives the default. "nan"
// has its own row because a conversion to double accepts it.
TEST(UsualWeekRule, TripLengthFromTheSettings)
{
    const std::pair<const char *, int> cases[] = {{"", DefaultTripMinutes},
                                                  {"soon", DefaultTripMinutes},
                                                  {"20", 20},
                                                  {" 30 ", 30},
                                                  {"17", 15},
                                                  {"18", 20},
                                                  {"0", 5},
                                                  {"-10", 5},
                                                  {"600", 120},
                                                  {"nan", DefaultTripMinutes}};
    for (const auto &[text, minutes] : cases)
        EXPECT_EQ(tripMinutesFrom(QVariant(QString::fromLatin1(text))), minutes) << text;
    // An invalid QVariant is what QSettings returns for a key that is not there.
    EXPECT_EQ(tripMinutesFrom(QVariant()), DefaultTripMinutes);
}

// Friday as offered: to school (0) to drop off (1), to work (2) to work (3),
// home (4) to eat (5).
TEST(UsualWeekTicks, ATripGoesWithItsActivityAndLeavesFromWhereTheMemberWas)
{
    // The origins are those of the full day: from home, then from the school (206), then from work
    // (240). A trip has the same activity id as the line after it.
    const QList<Suggestion> friday = {trip(5, 138, "08:00", 206, 2),
                                      event(5, 138, "08:00", "08:15", 206),
                                      trip(5, 115, "09:00", 240, 2, 0, 206),
                                      event(5, 115, "09:00", "14:00", 240),
                                      trip(5, 162, "18:00", HomeLocationId, 2, 0, 240),
                                      event(5, 162, "18:00", "19:00", 1)};
    // clicks are applied in order. disabled lists the lines that cannot be ticked at the end, and
    // keptTripOrigins has one entry for each trip still kept, in the order of the day.
    struct TicksCase
    {
        const char *name;
        QList<std::pair<int, bool>> clicks; // line, ticked
        QList<int> ticked;
        QList<int> disabled;
        QList<qint32> keptTripOrigins;
    };
    // Unticking drop-off (1) turns off its trip (0), and the trip to work then starts at home, so
    // its origin goes from 206 to 1. With work (3) unticked as well, the trip to dinner would go
    // from home to home, so it is off and disabled too and only the meal remains. A trip the
    // member unticked by hand is remembered: it stays off when its activity is ticked again.
    const TicksCase cases[] = {
        {"AllTickedAtFirst", {}, {0, 1, 2, 3, 4, 5}, {}, {1, 206, 240}},
        {"UntickingTheActivityTakesItsTrip", {{3, false}}, {0, 1, 4, 5}, {2}, {1, 206}},
        {"TheTripAloneCanBeUnticked", {{2, false}}, {0, 1, 3, 4, 5}, {}, {1, 240}},
        {"ATripCannotBeTickedWithoutItsActivity",
         {{3, false}, {2, true}},
         {0, 1, 4, 5},
         {2},
         {1, 206}},
        {"TickingTheActivityAgainBringsTheTripBack",
         {{3, false}, {3, true}},
         {0, 1, 2, 3, 4, 5},
         {},
         {1, 206, 240}},
        {"ATripUntickedAloneStaysSo",
         {{2, false}, {3, false}, {3, true}},
         {0, 1, 3, 4, 5},
         {},
         {1, 240}},
        {"WithoutTheSchoolRunWorkIsReachedFromHome", {{1, false}}, {2, 3, 4, 5}, {0}, {1, 240}},
        {"NoTripFromHomeToHome", {{1, false}, {3, false}}, {5}, {0, 2, 4}, {}},
    };
    for (const TicksCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that clicks do not carry over.
        UsualWeekTicks ticks(friday);
        for (const auto &[line, tick] : c.clicks)
            ticks.setTicked(line, tick);
        QList<int> ticked;
        QList<int> disabled;
        // Ticked and enabled are collected apart, because a trip can be unticked and still be open
        // to ticking, as when the member unticks it alone.
        for (int i = 0; i < int(friday.size()); ++i) {
            if (ticks.isTicked(i))
                ticked << i;
            if (!ticks.isEnabled(i))
                disabled << i;
        }
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(disabled, c.disabled);
        QList<qint32> origins;
        // Origins are read from kept() and not from friday, which is const and still has those of
        // the full day.
        for (const Suggestion &s : ticks.kept())
            if (s.eventType == "T")
                origins << s.originLocationId;
        EXPECT_EQ(origins, c.keptTripOrigins);
        // Trips and activities together: kept() has to return as many suggestions as there are
        // ticked lines.
        EXPECT_EQ(ticks.kept().size(), c.ticked.size());
    }
}

// Width and height are limited separately to nine tenths of the screen, rounded down: 768 gives
// 691 and 1024 gives 921. The minimum size comes next, but a screen smaller than that wins, so 500
// by 300 is filled completely.
TEST(UsualWeekWindowSize, GrowsWithTheScreen)
{
    const struct
    {
        const char *name;
        // The size that would show all lines, the room on the screen and the size expected from
        // the two.
        QSize wanted, available, size;
    } cases[] = {
        {"AllLinesWhereThereIsRoom", {700, 900}, {1920, 1080 - 40}, {700, 900}},
        {"NineTenthsOfASmallerScreen", {700, 1400}, {1024, 768}, {700, 691}},
        {"WideLinesToo", {1200, 500}, {1024, 768}, {921, 500}},
        {"NeverBelowTheMinimum", {300, 200}, {1024, 768}, UsualWeekMinimumSize},
        {"NorBeyondATinyScreen", {700, 900}, {500, 300}, {500, 300}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(usualWeekWindowSize(c.wanted, c.available), c.size) << c.name;
}

} // namespace
