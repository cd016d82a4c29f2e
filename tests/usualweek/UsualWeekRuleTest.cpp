#include "usualweek/UsualWeekRule.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace vanto::usualweek;

namespace vanto::usualweek {

void PrintTo(const Suggestion &s, std::ostream *os)
{
    *os << s.eventType.toStdString() << " day " << s.day << " act " << s.activityId << " at "
        << s.locationId << " " << s.start << "-" << s.end << " with " << s.companions.toStdString()
        << " mode " << s.modeId << " vehicle " << s.vehicleId << " from " << s.originLocationId;
}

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
    if (QLatin1String(clock) == QLatin1String("24:00"))
        return EndOfDay;
    const QTime t = QTime::fromString(QLatin1String(clock), QStringLiteral("HH:mm"));
    return t.hour() * 60 + t.minute();
}

// days as "MTWTFSS" with '.' for a day left out; an empty clock is unknown.
TypicalActivity activity(qint32 id, const char *days, const char *start, const char *end,
                         QList<qint32> places = {}, const char *with = "|:")
{
    TypicalActivity a;
    a.activityId = id;
    a.fixedDays = days != nullptr;
    for (int d = 0; days && d < 7; ++d)
        a.days[std::size_t(d)] = days[d] != '.';
    a.fixedTime = true;
    if (*start)
        a.start = at(start);
    if (*end)
        a.end = at(end);
    a.places = places;
    a.companions = QLatin1String(with);
    return a;
}

Suggestion event(int day, qint32 id, const char *start, const char *end, qint32 place = 101,
                 const char *with = "|:")
{
    return {day, QStringLiteral("A"), id, place, at(start), at(end), QLatin1String(with), 0, 0, 0};
}

Suggestion trip(int day, qint32 id, const char *start, qint32 to, int mode, qint32 vehicle = 0,
                qint32 from = HomeLocationId, const char *with = "|:")
{
    return {day,       QStringLiteral("T"), id,   to,      at(start),
            at(start), QLatin1String(with), mode, vehicle, from};
}

LeftOut overlapped(int day, qint32 id, const char *start, const char *end, qint32 by)
{
    return {day, id, at(start), at(end), LeftOut::Reason::Overlaps, by};
}

struct Case
{
    const char *name;
    UsualWeekInput in;
    QList<Suggestion> suggestions;
    QList<LeftOut> leftOut;
};

UsualWeekInput withActivities(QList<TypicalActivity> activities)
{
    UsualWeekInput in;
    in.activities = activities;
    return in;
}

TEST(UsualWeekRule, TurnsTheRoutineIntoPlans)
{
    UsualWeekInput noEnd = withActivities({activity(115, "MTWTF..", "09:00", "")});
    UsualWeekInput noFixedDays = withActivities({activity(115, nullptr, "09:00", "17:00")});
    UsualWeekInput noFixedTime = withActivities({activity(115, "M......", "09:00", "17:00")});
    noFixedTime.activities[0].fixedTime = false;

    UsualWeekInput overlap = withActivities(
        {activity(152, "M.W....", "17:30", "18:30"), activity(115, "MTW....", "09:00", "18:00")});

    UsualWeekInput sleep = withActivities({activity(161, "M.....S", "22:30", "06:45")});

    UsualWeekInput noMode = withActivities({activity(115, "M......", "09:00", "17:00", {240})});
    UsualWeekInput car = noMode;
    car.travelMode = HouseholdVehicleMode;
    car.householdVehicle = 101201;
    UsualWeekInput driver = car;
    driver.travelMode = 2;

    UsualWeekInput dayOut = withActivities({activity(161, "MTWTFSS", "23:00", "07:00"),
                                            activity(138, "M......", "08:00", "08:15", {206}),
                                            activity(115, "M......", "09:00", "14:00", {222}),
                                            activity(152, "M......", "14:00", "15:00", {222}),
                                            activity(162, "M......", "18:30", "19:00", {1})});
    dayOut.travelMode = 5;
    dayOut.openDays = {true, false, false, false, false, false, false};

    UsualWeekInput planned = withActivities(
        {activity(115, "MT.....", "09:00", "17:00"), activity(152, "..W....", "18:00", "19:00")});
    planned.planned = {{1, 115, at("10:00"), at("12:00")},
                       {3, 137, at("18:30"), at("19:30")},
                       {3, 1001, std::nullopt, std::nullopt}};

    UsualWeekInput closed = withActivities({activity(115, "MTWTF..", "09:00", "17:00")});
    closed.openDays = {false, false, true, true, false, true, true};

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
        {"HouseholdVehicleTrip",
         car,
         {trip(1, 115, "09:00", 240, 4, 101201), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"OtherModeTripHasNoVehicle",
         driver,
         {trip(1, 115, "09:00", 240, 2), event(1, 115, "09:00", "17:00", 240)},
         {}},
        {"TripsOnlyWhereTheMemberGoes",
         dayOut,
         {event(1, 161, "00:00", "07:00"), trip(1, 138, "08:00", 206, 5),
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
        SCOPED_TRACE(c.name);
        const UsualWeek week = suggestUsualWeek(c.in);
        EXPECT_EQ(week.suggestions, c.suggestions);
        EXPECT_EQ(week.leftOut, c.leftOut);
    }
}

} // namespace
