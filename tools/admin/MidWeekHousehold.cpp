/*
 * Fills the tables for a two-person household partway through its survey week, with the schedule
 * reckoned from the moment passed in. writeMidWeekHousehold stores the interview answers, then
 * hands the week to writeSchedule, which writes a full finalDay for each closed day and a shorter
 * plannedDay for the two open ones, using one ScheduleWriter throughout. midWeekCarDrives reads
 * the same finalDay table, so a drive changed there changes both the diary and the list of car
 * trips. The car's id is worked out in two places that must agree.
 */
#include "DemoParts.h"
#include "HouseholdRows.h"
#include "ScheduleWriter.h"
#include "SurveyWeek.h"

// The Okafors of Marisport: Daniel works at the college in Halden, Grace works
// part-time and studies there. They are in their survey week: every day before
// yesterday is finalized, yesterday and today are still as planned.

namespace vanto::admin {

namespace {

// These numbers also stand inside the companion strings, where "|2|:" on Daniel's steps means
// Grace, so renumbering a member means changing those strings as well.
constexpr int Daniel = 1;
constexpr int Grace = 2;

bool workday(const QDate &d)
{
    // Qt counts the days from Monday as 1 to Sunday as 7, so 1 to 5 pass. Only the weekday counts:
    // a public holiday on a Tuesday is still a workday.
    return d.dayOfWeek() <= Qt::Friday;
}

// What a member really did on a day, from midnight to midnight without gaps.
QList<Step> finalDay(int person, const QDate &d)
{
    // Both members share one weekend table and differ only in the companion, each naming the
    // other. Each step starts when the one before it ends (the drive ends at 09:30, when 125
    // begins), so moving one time means moving its neighbour too. A night is cut at midnight
    // because days are written one by one: 23:00 to 24:00 closes Saturday, and 00:00 to 08:00
    // opens Sunday.
    if (!workday(d)) {
        const char *partner = person == Daniel ? "|2|:" : "|1|:";
        return {
            {.activity = 161, .place = 1, .start = "00:00", .end = "08:00"},
            {.activity = 163, .place = 1, .start = "08:00", .end = "08:30"},
            {.activity = 162, .place = 1, .start = "08:30", .end = "09:15", .with = partner},
            {.mode = 2,
             .start = "09:15",
             .end = "09:30",
             .with = partner,
             .from = "Home",
             .to = "Quayside Grocery"},
            {.activity = 125, .place = 230, .start = "09:30", .end = "10:30", .with = partner},
            {.mode = 2,
             .start = "10:30",
             .end = "10:45",
             .with = partner,
             .from = "Quayside Grocery",
             .to = "Home"},
            {.activity = 103, .place = 1, .start = "10:45", .end = "12:30"},
            {.activity = 162, .place = 1, .start = "12:30", .end = "13:15", .with = partner},
            {.activity = 158, .place = 1, .start = "13:15", .end = "18:00"},
            {.activity = 101, .place = 1, .start = "18:00", .end = "19:00"},
            {.activity = 162, .place = 1, .start = "19:00", .end = "19:45", .with = partner},
            {.activity = 154, .place = 1, .start = "19:45", .end = "23:00", .with = partner},
            {.activity = 161, .place = 1, .start = "23:00", .end = "24:00"},
        };
    }
    // The two mode 2 steps are the workday trips that midWeekCarDrives reports. Step 154 has to
    // start at 19:15 and last beyond 20:00, because writeFinalizedDay takes its first 45 minutes
    // for another event on Daniel's Mondays.
    if (person == Daniel)
        return {
            {.activity = 161, .place = 1, .start = "00:00", .end = "06:45"},
            {.activity = 163, .place = 1, .start = "06:45", .end = "07:15"},
            {.activity = 162, .place = 1, .start = "07:15", .end = "07:45"},
            {.mode = 2,
             .start = "07:45",
             .end = "08:10",
             .from = "Home",
             .to = "Halden State College"},
            {.activity = 115, .place = 208, .start = "08:10", .end = "17:00"},
            {.mode = 2,
             .start = "17:00",
             .end = "17:25",
             .from = "Halden State College",
             .to = "Home"},
            {.activity = 101, .place = 1, .start = "17:25", .end = "18:30"},
            {.activity = 162, .place = 1, .start = "18:30", .end = "19:15", .with = "|2|:"},
            {.activity = 154, .place = 1, .start = "19:15", .end = "22:30", .with = "|2|:"},
            {.activity = 161, .place = 1, .start = "22:30", .end = "24:00"},
        };
    // Grace travels by mode 5 on workdays, so her trips do not claim the car while Daniel has it
    // at the college.
    return {
        {.activity = 161, .place = 1, .start = "00:00", .end = "07:00"},
        {.activity = 163, .place = 1, .start = "07:00", .end = "07:30"},
        {.activity = 162, .place = 1, .start = "07:30", .end = "08:00"},
        {.mode = 5, .start = "08:00", .end = "08:35", .from = "Home", .to = "Halden State College"},
        {.activity = 120, .place = 208, .start = "08:35", .end = "12:00"},
        {.activity = 121, .place = 208, .start = "12:00", .end = "15:00"},
        {.mode = 5, .start = "15:00", .end = "15:35", .from = "Halden State College", .to = "Home"},
        {.activity = 117, .place = 1, .start = "15:35", .end = "17:30"},
        {.activity = 155, .place = 1, .start = "17:30", .end = "18:30"},
        {.activity = 162, .place = 1, .start = "18:30", .end = "19:15", .with = "|1|:"},
        {.activity = 154, .place = 1, .start = "19:15", .end = "22:30", .with = "|1|:"},
        {.activity = 161, .place = 1, .start = "22:30", .end = "24:00"},
    };
}

// What a member planned for a day that is not finalized yet.
QList<Step> plannedDay(int person, const QDate &d)
{
    // Unlike a final day, a plan may have gaps, and a step may give a length in place of clock
    // times, as Daniel's 103 does with 90 minutes. The list type is spelled out in both branches
    // because a bare braced list cannot be an operand of the conditional operator.
    if (!workday(d))
        return person == Daniel ? QList<Step>{{.activity = 125,
                                               .place = 230,
                                               .start = "09:30",
                                               .end = "10:30",
                                               .with = "|2|:"},
                                              {.activity = 103, .place = 1, .minutes = 90}}
                                : QList<Step>{{.activity = 174,
                                               .place = 211,
                                               .start = "14:00",
                                               .end = "16:00",
                                               .with = "|1|:"}};
    // The drives and 115 keep the times of Daniel's finalDay, so a day reads the same before and
    // after it is finalized. The 45 minutes of 125 have a day but no hour yet.
    if (person == Daniel)
        return {
            {.mode = 2,
             .start = "07:45",
             .end = "08:10",
             .from = "Home",
             .to = "Halden State College"},
            {.activity = 115, .place = 208, .start = "08:10", .end = "17:00"},
            {.mode = 2,
             .start = "17:00",
             .end = "17:25",
             .from = "Halden State College",
             .to = "Home"},
            {.activity = 125, .place = 230, .minutes = 45, .note = "on the way home"},
        };
    // Just the part of Grace's finalDay from 08:00 to 15:35, with the same times; what she does at
    // home before and after is not planned.
    return {
        {.mode = 5, .start = "08:00", .end = "08:35", .from = "Home", .to = "Halden State College"},
        {.activity = 120, .place = 208, .start = "08:35", .end = "12:00"},
        {.activity = 121, .place = 208, .start = "12:00", .end = "15:00"},
        {.mode = 5, .start = "15:00", .end = "15:35", .from = "Halden State College", .to = "Home"},
    };
}

QDateTime eveningBefore(const QDate &d)
{
    // Serves as the entry time of events: one for Wednesday counts as entered on Tuesday at 21:00.
    // addDays carries this across month and year ends.
    return QDateTime(d.addDays(-1), QTime(21, 0));
}

// Writes one closed day for both members: the steps with status F, on Daniel's Mondays also the
// moved any-day event, and last the row that marks the day finalized for that person. The caller
// keeps the writer and the prepared statement and passes the same ones for each day.
void writeFinalizedDay(Connection &db, ScheduleWriter &writer, int groupId, int car, const QDate &d,
                       Statement &finalized)
{
    for (int person : {Daniel, Grace}) {
        // A fresh list for each person and day, so the Monday change to step 154 below does not
        // reach other days.
        QList<Step> steps = finalDay(person, d);
        // Daniel's first day holds the any-day plan he carried out that evening.
        const bool withAnyDay = person == Daniel && d.dayOfWeek() == Qt::Monday && workday(d);
        const EventPlace place{.person = person,
                               .week = weekBeginOf(d),
                               .day = d.dayOfWeek(),
                               .status = QStringLiteral("F"),
                               .vehicle = car,
                               .entered = eveningBefore(d)};
        // On the Monday with the moved event, 154 starts at 20:00 in place of 19:15. That frees
        // exactly the 45 minutes the moved event takes, and the day stays free of gaps and
        // overlaps.
        for (Step &s : steps) {
            if (withAnyDay && s.activity == 154)
                s.start = "20:00";
            writer.add(place, s);
        }
        if (withAnyDay) {
            // As the daily calendar leaves a moved any-day event: the planned
            // version retired, a final copy on the day, and the answer to the
            // question asked about the move.
            const int id = writer.newEventId();
            // Day 8 stands for any day of the week, where 1 to 7 are the weekdays. With a week
            // that begins on Monday, the entry time is Sunday 21:00 less two days, so Friday
            // 21:00, which is after the interview ended at 19:30 that day.
            EventPlace planned = place;
            planned.day = 8;
            planned.status = QStringLiteral("T");
            planned.entered = eveningBefore(weekBeginOf(d)).addDays(-2);
            writer.write(id, 1, false, planned, {.activity = 108, .place = 1, .minutes = 45});
            // Both versions go under the same id, numbered 1 and 2. This one starts from the day's
            // own place, so it keeps status F and the real weekday, and it counts as entered at
            // 22:40 that evening, after the event itself was over at 20:00.
            EventPlace moved = place;
            moved.entered = QDateTime(d, QTime(22, 40));
            writer.write(id, 2, true, moved,
                         {.activity = 108, .place = 1, .start = "19:15", .end = "20:00"});
            // The answer names the event by the id drawn above and by sequence 1, the number given
            // to the planned version, so the two have to change together.
            Statement answer(db,
                             QStringLiteral("INSERT INTO Answer (Group_Id, person_id, Event_Id, "
                                            "Event_Sequence, Question_Grp_ID, Question_Choice_Id, "
                                            "Timming, Timming_Description) "
                                            "VALUES (?, ?, ?, 1, 9, 2, 4, 'None')"));
            answer.bind(1, groupId).bind(2, person).bind(3, id).run();
        }
        // The statement is used again for each person and day. SQLite takes no new values on a
        // statement that has been stepped until it is reset, hence the reset before binding.
        finalized.reset();
        finalized.bind(1, groupId).bind(2, person).bind(3, d).run();
    }
}

void writeSchedule(Connection &db, int groupId, const QDate &week, const QDate &today)
{
    // Has to equal the vehicleId that writeMidWeekHousehold inserts; group 103 gives 10301 in
    // both.
    const int car = groupId * 100 + 1;
    ScheduleWriter writer(db, groupId);
    Statement finalized(db, QStringLiteral("INSERT INTO Finalize_Status (Group_ID, Person_ID, "
                                           "Day_Finalize_Date, Day_Finalize_Status) "
                                           "VALUES (?, ?, ?, 'F')"));
    const QDate yesterday = today.addDays(-1);
    // Yesterday itself is left out. With a week starting on Monday and today a Thursday, Monday
    // and Tuesday are finalized while Wednesday and Thursday stay planned. If yesterday is the
    // first day of the week or earlier, the loop writes nothing, and there is no moved any-day
    // event either.
    for (QDate d = week; d < yesterday; d = d.addDays(1))
        writeFinalizedDay(db, writer, groupId, car, d, finalized);
    for (const QDate &d : {yesterday, today}) {
        for (int person : {Daniel, Grace}) {
            // The week is taken from the day itself, not from the week passed in, so a yesterday
            // that falls in the week before is filed there. Status is not set, which leaves these
            // events at the default of EventPlace, and no finalize row is written for them.
            const EventPlace place{.person = person,
                                   .week = weekBeginOf(d),
                                   .day = d.dayOfWeek(),
                                   .vehicle = car,
                                   .entered = eveningBefore(d)};
            for (const Step &s : plannedDay(person, d))
                writer.add(place, s);
        }
    }
    // Plans for some day of the current week.
    const EventPlace anyDay{.person = Daniel,
                            .week = weekBeginOf(today),
                            .day = 8,
                            .entered = eveningBefore(yesterday)};
    // An any-day plan has no clock times, only a length. It counts as entered two evenings ago: on
    // a Thursday that is Tuesday at 21:00.
    writer.add(anyDay, {.activity = 137, .place = 101, .minutes = 60});
    EventPlace graceAnyDay = anyDay;
    graceAnyDay.person = Grace;
    writer.add(graceAnyDay, {.activity = 142, .place = 201, .minutes = 60});
}

} // namespace

QList<CarDrive> midWeekCarDrives(const QDate &d)
{
    QList<CarDrive> out;
    // Daniel's day is enough: on weekends Grace rides along on the same trips, and reading her day
    // too would list each one twice. A workday yields 07:45 to 08:10 and 17:00 to 17:25, a weekend
    // day 09:15 to 09:30 and 10:30 to 10:45. The result does not depend on whether the day has
    // been finalized yet.
    for (const Step &s : finalDay(Daniel, d))
        if (s.mode == 2) // Daniel drives the household's car
            out.append(
                {stepTime(s.start), stepTime(s.end), QLatin1String(s.from), QLatin1String(s.to)});
    return out;
}

void writeMidWeekHousehold(Connection &db, int groupId, const QDateTime &now)
{
    const QDate today = now.date();
    // This date fixes the rest: the interview day, the stored schedule begin and the first
    // finalized day are all taken from it.
    const QDate week = runningSurveyWeek(today);
    // The interview was finished on the Friday before the survey week.
    const QDate interviewDay = week.addDays(-3);
    // lastLocationId is left at 0, as this household adds no place of its own.
    HouseholdInfo h{.groupId = groupId,
                    .size = 2,
                    .street = "77 Harbor View Terrace",
                    .city = "Marisport",
                    .zip = "95714",
                    .ownership = 3,
                    .income = 4,
                    .homeType = 4,
                    .yearsResidence = 3,
                    .movedIn = QDate(today.year() - 2, 9, 15),
                    .gpsUser = "okafor103",
                    .gpsPassword = "demo-103",
                    .interviewBegin = QDateTime(interviewDay, QTime(18, 15)),
                    .interviewEnd = QDateTime(interviewDay, QTime(19, 30)),
                    .scheduleBegin = week,
                    .version = "1.0.0",
                    .instructionsRead = true};
    updateHousehold(db, h);
    insertMembers(db, h,
                  {{.person = Daniel,
                    .first = "Daniel",
                    .last = "Okafor",
                    .gender = "Male",
                    .age = 34,
                    .licensed = true,
                    .workHours = 40,
                    .familyRole = 2,
                    .education = 5,
                    .employment = 2,
                    .occupationId = 2,
                    .occupation = "Management or business"},
                   {.person = Grace,
                    .first = "Grace",
                    .last = "Okafor",
                    .gender = "Female",
                    .age = 31,
                    .licensed = true,
                    .workHours = 20,
                    .familyRole = 3,
                    .education = 5,
                    .employment = 3,
                    .occupationId = 5,
                    .occupation = "Sales",
                    .studentStatus = 4,
                    .studentLevel = 8,
                    .school = "Halden State College",
                    .schoolCity = "Halden"}});
    // The id follows the same formula as the car in writeSchedule, whose events refer to this row.
    insertVehicles(db, groupId,
                   {{.vehicleId = groupId * 100 + 1,
                     .type = 2,
                     .make = "Ford",
                     .model = "Focus",
                     .year = 2017,
                     .seats = 5,
                     .edcu = 51003}});
    insertFrequentPlaces(db, groupId, {1, 230, 208, 225, 229, 216});
    insertDefaultActivities(db, groupId, Daniel);
    insertDefaultActivities(db, groupId, Grace);
    // The times given here match the schedule: 115 runs from 08:10 to 17:00 and 120 from 08:35 to
    // 12:00 in both. For 117 the answer is a wider span, 15:00 to 18:00, and the final day's 15:35
    // to 17:30 lies within it. Leaving out fixedDays or fixedTime would give -1, which is not the
    // same as the 0 set on some rows.
    insertTypicalActivities(db, groupId,
                            {{.person = Daniel,
                              .activity = 115,
                              .times = 5,
                              .per = 3,
                              .duration = 9,
                              .unit = 3,
                              .days = "MTWTF..",
                              .fixedDays = 1,
                              .fixedTime = 1,
                              .start = "08:10",
                              .end = "17:00"},
                             {.person = Daniel,
                              .activity = 152,
                              .times = 1,
                              .per = 3,
                              .duration = 1,
                              .unit = 3,
                              .fixedDays = 0,
                              .fixedTime = 0,
                              .with = "|:"},
                             {.person = Grace,
                              .activity = 120,
                              .times = 5,
                              .per = 3,
                              .duration = 3,
                              .unit = 3,
                              .days = "MTWTF..",
                              .fixedDays = 1,
                              .fixedTime = 1,
                              .start = "08:35",
                              .end = "12:00"},
                             {.person = Grace,
                              .activity = 121,
                              .times = 5,
                              .per = 3,
                              .duration = 3,
                              .unit = 3,
                              .days = "MTWTF..",
                              .fixedDays = 0,
                              .fixedTime = 0,
                              .with = "|:"},
                             {.person = Grace,
                              .activity = 117,
                              .times = 5,
                              .per = 3,
                              .duration = 2,
                              .unit = 3,
                              .days = "MTWTF..",
                              .fixedDays = 1,
                              .fixedTime = 0,
                              .start = "15:00",
                              .end = "18:00"}});
    // Where one of these activities appears in that member's day tables, it has the same place
    // there, such as 208 for 115, 120 and 121; change both together.
    insertActivityPlaces(db, groupId,
                         {{Daniel, 115, 208},
                          {Daniel, 152, 225},
                          {Daniel, 125, 230},
                          {Grace, 120, 208},
                          {Grace, 121, 208},
                          {Grace, 125, 230}});
    insertMemberModes(db, groupId, {{Daniel, 2}, {Daniel, 1}, {Grace, 5}, {Grace, 1}, {Grace, 8}});
    writeSchedule(db, groupId, week, today);
}

} // namespace vanto::admin
