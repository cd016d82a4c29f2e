/*
 * Fills the tables for a three-person household between interview and survey week.
 * writePlanningHousehold sets the interview times shortly before the moment passed in, stores the
 * answers, vehicles, places and routines, and ends with writePlans, which enters a handful of
 * events for the coming week. The pieces are tied together by numbers: persons 1 to 3, a car id
 * and an own place id, both built from the group id. Changing one of these means changing each row
 * that uses it.
 */
#include "DemoParts.h"
#include "HouseholdRows.h"
#include "ScheduleWriter.h"
#include "SurveyWeek.h"

// The Larsens of Halden: two working parents and a daughter of ten. They have
// just finished the interview; Erik and Sofie planned part of their survey
// week, Maria has not begun: her routine waits as "your usual week".

namespace vanto::admin {

namespace {

void writePlans(Connection &db, int groupId, const QDate &week, const QDateTime &entered)
{
    // The first of the two vehicles inserted by writePlanningHousehold, by the same formula: 10101
    // for group 101.
    const int car = groupId * 100 + 1;
    // Day runs from 1 for Monday to 7 for Sunday, with 8 for a plan not tied to a day. Vehicle is
    // the car on the mode 2 steps and 0 on the others.
    struct Plan
    {
        int person;
        int day;
        int vehicle;
        Step step;
    };
    // The plans follow the routines stored for the same members: 115 has the same hours in both,
    // and the 10:00 to 11:00 of 125 on day 6 lies within the usual 09:00 to 12:00. Rows with day 8
    // give minutes and no clock times.
    const QList<Plan> plans = {
        {1,
         1,
         car,
         {.mode = 2,
          .start = "07:50",
          .end = "08:15",
          .from = "Home",
          .to = "Elmridge Business Park",
          .note = "Drive to work"}},
        {1, 1, 0, {.activity = 115, .place = 240, .start = "08:15", .end = "17:00"}},
        {1,
         1,
         car,
         {.mode = 2,
          .start = "17:00",
          .end = "17:25",
          .from = "Elmridge Business Park",
          .to = "Home"}},
        {1, 3, 0, {.activity = 152, .place = 225, .start = "18:30", .end = "19:30"}},
        {1,
         6,
         0,
         {.activity = 125, .place = 204, .start = "10:00", .end = "11:00", .with = "|2|3|:"}},
        {1, 8, 0, {.activity = 137, .place = 101, .minutes = 60}},
        {3, 1, 0, {.activity = 168, .place = 206, .start = "08:15", .end = "14:45"}},
        {3,
         3,
         0,
         {.activity = 172,
          .place = 246,
          .start = "15:30",
          .end = "16:30",
          .with = "|2|:",
          .note = "swimming lesson"}},
        {3, 8, 0, {.activity = 170, .place = 211, .minutes = 120, .with = "|1|:"}},
    };
    ScheduleWriter writer(db, groupId);
    // The events share one entry time, as if planned in a single sitting.
    for (const Plan &p : plans)
        writer.add({.person = p.person,
                    .week = week,
                    .day = p.day,
                    .vehicle = p.vehicle,
                    .entered = entered},
                   p.step);
}

} // namespace

void writePlanningHousehold(Connection &db, int groupId, const QDateTime &now)
{
    const QDate today = now.date();
    // Finished a quarter of an hour ago (but today), after 75 minutes.
    QDateTime end(today, QTime(now.time().hour(), now.time().minute()));
    // Seconds were dropped above, so 10:20:45 gives an end of 10:05. Just after midnight the
    // subtraction would land on the day before: at 00:10 it gives 23:55, and qMax lifts that to
    // 00:00 today.
    end = qMax(end.addSecs(-15 * 60), QDateTime(today, QTime(0, 0)));
    // May fall on the day before, unlike the end: an end of 00:00 gives a begin of 22:45.
    const QDateTime begin = end.addSecs(-75 * 60);

    // The schedule begins with the next survey week, and writePlans gets that same date at the
    // end, so the plans fall in the week stored here. lastLocationId is 1 to go with the single
    // own place below, whose id ends in 1; another own place would need both raised.
    // instructionsRead stays false, as the week has not begun.
    HouseholdInfo h{.groupId = groupId,
                    .size = 3,
                    .street = "418 Linden Avenue",
                    .city = "Halden",
                    .zip = "95710",
                    .ownership = 2,
                    .income = 5,
                    .homeType = 2,
                    .yearsResidence = 5,
                    .movedIn = QDate(today.year() - 8, 6, 1),
                    .gpsUser = "larsen101",
                    .gpsPassword = "demo-101",
                    .interviewBegin = begin,
                    .interviewEnd = end,
                    .scheduleBegin = nextSurveyWeek(today),
                    .lastLocationId = 1,
                    .version = "1.0.0"};
    updateHousehold(db, h);
    // The person numbers given here are the ones used in the rows below and inside strings such as
    // "|2|3|:". Sofie's row leaves licensed and workHours at their defaults, false and 0, but has
    // to say that she is no adult, since adult defaults to true.
    insertMembers(db, h,
                  {{.person = 1,
                    .first = "Erik",
                    .last = "Larsen",
                    .gender = "Male",
                    .age = 42,
                    .licensed = true,
                    .workHours = 40,
                    .familyRole = 2,
                    .education = 5,
                    .employment = 2,
                    .occupationId = 3,
                    .occupation = "Professional or technical"},
                   {.person = 2,
                    .first = "Maria",
                    .last = "Larsen",
                    .gender = "Female",
                    .age = 39,
                    .licensed = true,
                    .workHours = 24,
                    .familyRole = 3,
                    .education = 6,
                    .employment = 3,
                    .occupationId = 4,
                    .occupation = "Office or administrative support"},
                   {.person = 3,
                    .first = "Sofie",
                    .last = "Larsen",
                    .gender = "Female",
                    .age = 10,
                    .familyRole = 4,
                    .education = 2,
                    .employment = 8,
                    .occupation = "(Undisclosed/NA)",
                    .studentStatus = 3,
                    .studentLevel = 3,
                    .school = "Linden Elementary School",
                    .schoolCity = "Halden",
                    .adult = false}});
    // The first id must stay in step with the car in writePlans; the second vehicle has no planned
    // trip.
    insertVehicles(db, groupId,
                   {{.vehicleId = groupId * 100 + 1,
                     .type = 2,
                     .make = "Toyota",
                     .model = "Camry",
                     .year = 2015,
                     .seats = 5,
                     .edcu = 51001},
                    {.vehicleId = groupId * 100 + 2,
                     .type = 3,
                     .make = "Honda",
                     .model = "Odyssey",
                     .year = 2019,
                     .seats = 7,
                     .edcu = 51002}});
    // Kept in a variable because the own place, the frequent places and Maria's activity 146 all
    // need the same id. Group 101 gives 10100001. With a 32-bit int the product fits for group ids
    // up to 21474.
    const int grandma = groupId * 100000 + 1;
    insertOwnPlaces(db, groupId,
                    {{.placeId = grandma,
                      .name = "Grandma Ingrid's house",
                      .shorthand = "Grandma's",
                      .street = "27 Birch Street",
                      .city = "Elmridge",
                      .zip = "95712",
                      .latitude = 38.5931,
                      .longitude = -121.7224}});
    insertFrequentPlaces(db, groupId, {1, 204, 206, 240, 222, 213, 211, grandma});

    // The parents kept the default activities; Sofie's parents kept only the
    // everyday ones for her.
    insertDefaultActivities(db, groupId, 1);
    // No such call follows for person 3; her activities are just the rows marked with her number
    // in the list below.
    insertDefaultActivities(db, groupId, 2);
    // A span may run past midnight: 161 from 22:30 to 06:45 ends the next morning, so an end
    // before its start is valid here. Rows with only fixedTime, start and end leave times, per and
    // duration at 0, which means not answered. The unit goes with the number: 15 with unit 2
    // covers 08:00 to 08:15, while 1 with unit 3 covers 18:30 to 19:30.
    insertTypicalActivities(
        db, groupId,
        {{.person = 1,
          .activity = 115,
          .times = 5,
          .per = 3,
          .duration = 8,
          .unit = 3,
          .days = "MTWTF..",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "08:15",
          .end = "17:00"},
         {.person = 1,
          .activity = 152,
          .times = 2,
          .per = 3,
          .duration = 1,
          .unit = 3,
          .days = ".T.T...",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "18:30",
          .end = "19:30",
          .with = "|:"},
         {.person = 1,
          .activity = 125,
          .times = 1,
          .per = 3,
          .duration = 1,
          .unit = 3,
          .days = ".....S.",
          .fixedDays = 1,
          .fixedTime = 0,
          .start = "09:00",
          .end = "12:00",
          .with = "|2|3|:",
          .substitutes = "|2|:"},
         {.person = 1, .activity = 161, .fixedTime = 1, .start = "22:30", .end = "06:45"},
         {.person = 1, .activity = 162, .fixedTime = 1, .start = "18:30", .end = "19:15"},
         {.person = 1, .activity = 163, .fixedTime = 1, .start = "06:45", .end = "07:15"},
         {.person = 2,
          .activity = 115,
          .times = 3,
          .per = 3,
          .duration = 5,
          .unit = 3,
          .days = "M.W.F..",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "09:00",
          .end = "14:00"},
         {.person = 2,
          .activity = 138,
          .times = 3,
          .per = 3,
          .duration = 15,
          .unit = 2,
          .days = "MTWTF..",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "08:00",
          .end = "08:15",
          .with = "|3|:",
          .substitutes = "|1|:"},
         {.person = 2,
          .activity = 146,
          .times = 2,
          .per = 4,
          .duration = 3,
          .unit = 3,
          .fixedDays = 0,
          .fixedTime = 0,
          .with = "|1|3|:"},
         {.person = 2, .activity = 101, .fixedTime = 1, .start = "17:30", .end = "18:30"},
         {.person = 2, .activity = 161, .fixedTime = 1, .start = "23:00", .end = "06:30"},
         {.person = 2, .activity = 163, .fixedTime = 1, .start = "06:30", .end = "07:00"},
         {.person = 2,
          .activity = 152,
          .times = 2,
          .per = 3,
          .duration = 90,
          .unit = 2,
          .days = ".T.T...",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "18:00",
          .end = "19:30"},
         {.person = 3, .activity = 161, .fixedTime = 1, .start = "20:30", .end = "07:00"},
         {.person = 3, .activity = 162, .fixedTime = 1, .start = "18:30", .end = "19:15"},
         {.person = 3, .activity = 163, .fixedTime = 1, .start = "07:00", .end = "07:30"},
         {.person = 3, .activity = 168, .fixedTime = 1, .start = "08:15", .end = "14:45"},
         {.person = 3,
          .activity = 170,
          .times = 4,
          .per = 3,
          .duration = 2,
          .unit = 3,
          .fixedDays = 0,
          .fixedTime = 0,
          .with = "|:"},
         {.person = 3,
          .activity = 172,
          .times = 1,
          .per = 3,
          .duration = 1,
          .unit = 3,
          .days = "..W....",
          .fixedDays = 1,
          .fixedTime = 1,
          .start = "15:30",
          .end = "16:30",
          .with = "|2|:",
          .substitutes = "|1|:"}});
    // Where an activity is also planned by the same member, writePlans uses the same place, for
    // example 240 for Erik's 115 and 246 for Sofie's 172.
    insertActivityPlaces(db, groupId,
                         {{1, 115, 240},
                          {1, 152, 225},
                          {1, 125, 204},
                          {2, 115, 222},
                          {2, 138, 206},
                          {2, 101, 1},
                          {2, 161, 1},
                          {2, 163, 1},
                          {2, 146, grandma},
                          {2, 125, 204},
                          {2, 152, 225},
                          {3, 168, 206},
                          {3, 170, 211},
                          {3, 172, 246}});
    insertMemberModes(db, groupId,
                      {{1, 2}, {1, 3}, {1, 1}, {2, 2}, {2, 5}, {2, 11}, {3, 8}, {3, 1}, {3, 10}});
    // The plans count as entered five minutes after the interview ended. With an end of 10:05 that
    // is 10:10, still before the 10:20 it was reckoned from.
    writePlans(db, groupId, h.scheduleBegin, end.addSecs(5 * 60));
}

} // namespace vanto::admin
