/*
 * Carries one member's usual week between the survey database and the rule. Reading gathers the
 * interview's activities, the travel mode, the vehicles, the week's plans and its open days into a
 * single input value. Storing turns accepted suggestions into event fields and hands them to the
 * household's schedule, whose callback supplies the new ids for the suggestion rows and the offer
 * record. Both write paths first make sure the two added tables exist; wasOffered instead copes
 * with a missing table, so asking a question never changes the file.
 */
#include "UsualWeekStore.h"

#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "database/SqlValue.h"
#include "database/Sqlite.h"
#include "schedule/CatalogueIds.h"
#include "schedule/EventTimes.h"
#include "schedule/Schedule.h"

#include <QCoreApplication>
#include <stdexcept>

namespace vanto::usualweek {

namespace {

// As in the schema; SQLite keeps the text without "IF NOT EXISTS", so a file
// upgraded here holds the same definitions as a file made new.
const char *const SuggestedEventsTable = "CREATE TABLE IF NOT EXISTS Suggested_Events (\n"
                                         "    Group_ID    INTEGER NOT NULL,\n"
                                         "    Person_ID   INTEGER NOT NULL,\n"
                                         "    Event_ID    INTEGER NOT NULL,\n"
                                         "    Activity_ID INTEGER NOT NULL,\n"
                                         "    Accepted_At DATETIME,\n"
                                         "    PRIMARY KEY (Group_ID, Person_ID, Event_ID)\n"
                                         ")";
// The primary key holds one row for a member and week, which is what lets recordOffer replace an
// earlier answer instead of adding a second row.
const char *const UsualWeekOffersTable = "CREATE TABLE IF NOT EXISTS Usual_Week_Offers (\n"
                                         "    Group_ID      INTEGER NOT NULL,\n"
                                         "    Person_ID     INTEGER NOT NULL,\n"
                                         "    Week_Beg_Date DATE NOT NULL,\n"
                                         "    Offered_At    DATETIME,\n"
                                         "    Accepted      BOOLEAN NOT NULL DEFAULT 0,\n"
                                         "    PRIMARY KEY (Group_ID, Person_ID, Week_Beg_Date)\n"
                                         ")";

// Turns the negative result of MinutesOfDay into no value, so that midnight stays a real time: 0
// gives 0, while -1 gives an empty optional.
std::optional<int> minutesOf(const QVariant &raw)
{
    const int m = MinutesOfDay(raw);
    return m < 0 ? std::nullopt : std::optional<int>(m);
}

} // namespace

// Storing a week reaches this twice: once before the events are added and again through
// recordOffer inside the callback. By then both tables exist, so the second call returns before it
// opens a Transaction.
void ensureUsualWeekTables(Connection &db)
{
    // Both tables must be there to skip the work. With just one present both statements run, and
    // IF NOT EXISTS leaves that one alone.
    if (db.hasTable(QStringLiteral("Suggested_Events")) &&
        db.hasTable(QStringLiteral("Usual_Week_Offers")))
        return;
    Transaction tx(db);
    db.exec(QString::fromLatin1(SuggestedEventsTable));
    db.exec(QString::fromLatin1(UsualWeekOffersTable));
    tx.commit();
}

// Builds the input from separate queries, one for each kind of data. Rows are taken in rowid order
// where the order carries meaning: the activities, an activity's places and the first travel mode.
UsualWeekInput readUsualWeekInput(Connection &db, int groupId, int personId, const QDate &week,
                                  const QDate &today)
{
    UsualWeekInput in;
    Statement acts(
        db, QStringLiteral("SELECT Activity_ID, Has_fixed_days, Has_fixed_Time, Typical_Start, "
                           "Typical_End, Typical_Involved_Persons, Typical_Day_Monday, "
                           "Typical_Day_Tuesday, Typical_Day_Wednesday, Typical_Day_Thursday, "
                           "Typical_Day_Friday, Typical_Day_Saturday, Typical_Day_Sunday "
                           "FROM User_Activities WHERE Group_ID = ? AND Person_ID = ? "
                           "ORDER BY rowid"));
    acts.bind(1, groupId).bind(2, personId);
    while (acts.step()) {
        TypicalActivity a;
        a.activityId = qint32(acts.raw(0).toLongLong());
        // Skipped before the places are queried, so such an activity leaves no trace in the input.
        if (a.activityId == UnnamedActivityId || isOtherActivityId(a.activityId))
            continue;
        // Only a stored 1 means yes; null or another number leaves the time not fixed.
        a.fixedTime = acts.raw(2).toLongLong() == 1 && !acts.raw(2).isNull();
        // The interview asks only the time of these: a fixed time means every day.
        if (asksTimeOnly(a.activityId)) {
            // The day columns are not consulted for these activities. Whether the time itself is
            // fixed still rests on fixedTime, set above.
            a.fixedDays = true;
            a.days.fill(true);
        } else {
            a.fixedDays = acts.raw(1).toLongLong() == 1 && !acts.raw(1).isNull();
            // Columns 6 to 12 hold Monday to Sunday in the order of the array: d = 0 reads column
            // 6 and d = 6 reads column 12. A change to the SELECT list must keep this offset.
            for (int d = 0; d < 7; ++d)
                a.days[std::size_t(d)] = NullToBool(acts.raw(6 + d));
        }
        // A time that cannot be read stays empty rather than turning into midnight, because the
        // rule suggests only activities with a known start and end.
        a.start = minutesOf(acts.raw(3));
        a.end = minutesOf(acts.raw(4));
        // A missing companions text becomes the list-selection text for nobody, so later code has
        // one form to handle.
        a.companions = acts.raw(5).isNull() ? QStringLiteral("|:") : acts.raw(5).toString();
        Statement places(db, QStringLiteral("SELECT Location_ID FROM User_Act_Loc WHERE "
                                            "Group_ID = ? AND Person_ID = ? AND Activity_ID = ? "
                                            "ORDER BY rowid"));
        places.bind(1, groupId).bind(2, personId).bind(3, a.activityId);
        while (places.step())
            a.places.append(qint32(places.raw(0).toLongLong()));
        in.activities.append(a);
    }

    // No row, or a row with a null mode, leaves travelMode empty, which the rule takes as no mode
    // given.
    Statement mode(db, QStringLiteral("SELECT Mode_Id FROM User_Modes WHERE Group_ID = ? AND "
                                      "Person_ID = ? ORDER BY rowid LIMIT 1"));
    mode.bind(1, groupId).bind(2, personId);
    if (mode.step() && !mode.raw(0).isNull())
        in.travelMode = int(mode.raw(0).toLongLong());

    in.vehicles = readHouseholdVehicles(db, groupId);

    // Only current, tentative rows count as plans here. "End" is quoted because END is an SQL
    // keyword.
    Statement plans(db, QStringLiteral("SELECT Day, Activity_ID, Start, \"End\", Event_Type "
                                       "FROM Schedule WHERE Group_ID = ? AND Person_ID = ? AND "
                                       "Week_Beg_Date = ? AND Current = 1 AND "
                                       "Activity_Status = 'T'"));
    plans.bind(1, groupId).bind(2, personId).bind(3, storedDate(week));
    while (plans.step()) {
        const int day = int(plans.raw(0).toLongLong());
        // Keeps to the 1..7 that PlannedEvent promises, and leaves trips out: only activities are
        // passed on as plans.
        if (day < 1 || day > 7 || plans.raw(4).toString() == QLatin1String("T"))
            continue;
        in.planned.append({day, qint32(plans.raw(1).toLongLong()), minutesOf(plans.raw(2)),
                           minutesOf(plans.raw(3))});
    }

    // week must be the date of day 1, since the other dates are counted from it: d = 3 looks up
    // week plus 2 days and fills openDays[2].
    for (int d = 1; d <= 7; ++d) {
        const QDate date = week.addDays(d - 1);
        Statement status(db, QStringLiteral("SELECT Day_Finalize_Status FROM Finalize_Status "
                                            "WHERE Group_ID = ? AND Person_ID = ? AND "
                                            "Day_Finalize_Date = ?"));
        status.bind(1, groupId).bind(2, personId).bind(3, storedDate(date));
        // A missing row, a null and a blank text all mean that finalizing has not begun. Any other
        // status closes the day, whatever it says.
        const bool begun = status.step() && !status.raw(0).toString().trimmed().isEmpty();
        // Today itself still counts as open; yesterday does not.
        in.openDays[std::size_t(d - 1)] = !begun && date >= today;
    }
    return in;
}

// Filters on neither Current nor the status, unlike weekHasFinalEvents. One matching row settles
// the answer, hence LIMIT 1.
bool weekHasEvents(Connection &db, int groupId, int personId, const QDate &week)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM Schedule WHERE Group_ID = ? AND Person_ID = "
                                    "? AND Week_Beg_Date = ? LIMIT 1"));
    st.bind(1, groupId).bind(2, personId).bind(3, storedDate(week));
    return st.step();
}

bool weekHasFinalEvents(Connection &db, int groupId, int personId, const QDate &week)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM Schedule WHERE Group_ID = ? AND Person_ID = "
                                    "? AND Week_Beg_Date = ? AND Current = 1 AND "
                                    "Activity_Status = 'F' LIMIT 1"));
    st.bind(1, groupId).bind(2, personId).bind(3, storedDate(week));
    return st.step();
}

// Looks only for a row and ignores Accepted, so a declined offer counts as offered too. Without
// the table no offer can have been recorded, and querying it would fail.
bool wasOffered(Connection &db, int groupId, int personId, const QDate &week)
{
    if (!db.hasTable(QStringLiteral("Usual_Week_Offers")))
        return false;
    Statement st(db, QStringLiteral("SELECT 1 FROM Usual_Week_Offers WHERE Group_ID = ? AND "
                                    "Person_ID = ? AND Week_Beg_Date = ?"));
    st.bind(1, groupId).bind(2, personId).bind(3, storedDate(week));
    return st.step();
}

// Opens no Transaction for the insert itself, so that inside the callback of storeSuggestedWeek
// the row shares the fate of the events.
void recordOffer(Connection &db, int groupId, int personId, const QDate &week, const QDateTime &at,
                 bool accepted)
{
    ensureUsualWeekTables(db);
    Statement st(db, QStringLiteral("INSERT OR REPLACE INTO Usual_Week_Offers (Group_ID, "
                                    "Person_ID, Week_Beg_Date, Offered_At, Accepted) VALUES "
                                    "(?, ?, ?, ?, ?)"));
    st.bind(1, groupId)
        .bind(2, personId)
        .bind(3, storedDate(week))
        .bind(4, storedDateTime(at))
        .bind(5, accepted ? 1 : 0);
    st.run();
}

// Gives an empty string for an id that Locations does not have. storeSuggestedWeek treats an empty
// origin name as an origin not known.
QString placeName(Connection &db, qint32 locationId)
{
    Statement st(db, QStringLiteral("SELECT Location_Description FROM Locations WHERE "
                                    "Location_ID = ?"));
    st.bind(1, locationId);
    return st.step() ? st.raw(0).toString() : QString();
}

// Checks the id range, builds the fields of every event, then adds them all in one call. Nothing
// is written to Schedule before that call, so an error while building leaves no events behind.
QList<qint32> storeSuggestedWeek(Connection &db, int groupId, int personId, const QDate &week,
                                 const QList<Suggestion> &accepted, const QDateTime &now)
{
    ensureUsualWeekTables(db);
    // MAX returns a row even for a household without events, but with null in it; that reads as 0,
    // so the first id is 1.
    Statement maxId(db, QStringLiteral("SELECT MAX(Event_ID) FROM Schedule WHERE Group_ID = ?"));
    maxId.bind(1, groupId);
    const qint64 next = (maxId.step() ? maxId.raw(0).toLongLong() : 0) + 1;
    // Compares the last id needed with the limit of 32767: with next at 32760, eight suggestions
    // end exactly at 32767 and pass, while nine throw.
    if (next + accepted.size() - 1 > RecordIds::MaxEventId)
        throw std::range_error("the household's event ids are used up");

    // One text serves both EntryDate and Accepted_At, so an event and its suggestion row carry the
    // same moment.
    const QString entered = storedDateTime(now);
    QList<EventFields> events;
    for (const Suggestion &s : accepted) {
        EventFields e;
        e.insert(QStringLiteral("Group_ID"), groupId);
        e.insert(QStringLiteral("Person_ID"), personId);
        e.insert(QStringLiteral("Week_Beg_Date"), storedDate(week));
        e.insert(QStringLiteral("Day"), s.day);
        e.insert(QStringLiteral("Event_Sequence"), 1);
        e.insert(QStringLiteral("Current"), 1);
        e.insert(QStringLiteral("Type"), QStringLiteral("A"));
        e.insert(QStringLiteral("Activity_Status"), QStringLiteral("T"));
        e.insert(QStringLiteral("Event_Type"), s.eventType);
        e.insert(QStringLiteral("Start"), storedTime(timeOfMinutes(s.start)));
        e.insert(QStringLiteral("Travel_Required"), 0);
        e.insert(QStringLiteral("Involved_Persons"),
                 s.companions.isEmpty() ? QStringLiteral("|:") : s.companions);
        e.insert(QStringLiteral("EntryDate"), entered);
        if (s.eventType == QLatin1String("T")) {
            // A trip as the Activity Information dialog stores one: the
            // activity and place a new event starts with, the mode, vehicle,
            // departure, length and places; an origin not known is left for
            // the member.
            const QString from =
                s.originLocationId > 0 ? placeName(db, s.originLocationId) : QString();
            const QString to = placeName(db, s.locationId);
            // A fixed id, not the activity the trip leads to; that one is kept only in the trip's
            // Suggested_Events row.
            e.insert(QStringLiteral("Activity_ID"), 1001);
            e.insert(QStringLiteral("Location_ID"), UnknownLocationId);
            e.insert(QStringLiteral("Mode_Id"), s.modeId);
            // A vehicle id of 0 means none and is stored as null rather than as a number.
            e.insert(QStringLiteral("Vehicle_ID"),
                     s.vehicleId > 0 ? QVariant(s.vehicleId) : QVariant());
            e.insert(QStringLiteral("End"), QVariant());
            // A trip is stored by departure and length, with End left null: leaving at 480 and
            // arriving at 495 gives a Duration of 15. An activity does the reverse, with End set
            // and Duration 0.
            e.insert(QStringLiteral("Duration"), s.end - s.start);
            e.insert(QStringLiteral("Know_Act_Time"), 0);
            // With the names Home and Gym this reads "Home to Gym", or "to Gym" when there is no
            // origin name. Passing both names to one arg call keeps a "%2" inside a place name
            // from being replaced.
            e.insert(QStringLiteral("Description"),
                     from.isEmpty()
                         ? QCoreApplication::translate("UsualWeekStore", "to %1").arg(to)
                         : QCoreApplication::translate("UsualWeekStore", "%1 to %2").arg(from, to));
            e.insert(QStringLiteral("Origin"), from.isEmpty() ? QVariant() : QVariant(from));
            e.insert(QStringLiteral("Destination"), to);
        } else {
            // Times known; the dialog stores the hidden length question's
            // unanswered "(?)" as 0.
            e.insert(QStringLiteral("Activity_ID"), s.activityId);
            e.insert(QStringLiteral("Location_ID"), s.locationId);
            e.insert(QStringLiteral("Mode_Id"), 0);
            e.insert(QStringLiteral("Vehicle_ID"), QVariant());
            e.insert(QStringLiteral("End"), storedTime(timeOfMinutes(s.end)));
            e.insert(QStringLiteral("Duration"), 0);
            e.insert(QStringLiteral("Know_Act_Time"), 1);
            e.insert(QStringLiteral("Description"), QVariant());
            e.insert(QStringLiteral("Origin"), QVariant());
            e.insert(QStringLiteral("Destination"), QVariant());
        }
        events.append(e);
    }

    // Through the household's schedule, so the calendars shown reload the
    // days filled; the suggestions' own rows and the answer to the offer
    // stand or fall with the events.
    QList<qint32> stored;
    // ids[i] is paired with accepted[i], so this relies on the ids coming in the order of events,
    // which was filled in the order of accepted. The ids are copied out because addEvents itself
    // returns only whether it succeeded.
    const bool added = schedule().addEvents(events, [&](const QList<qint32> &ids) {
        Statement suggested(db, QStringLiteral("INSERT INTO Suggested_Events (Group_ID, "
                                               "Person_ID, Event_ID, Activity_ID, Accepted_At) "
                                               "VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < ids.size(); ++i) {
            // The statement is prepared once and must be reset before it can take new values and
            // run again.
            suggested.reset();
            suggested.bind(1, groupId).bind(2, personId).bind(3, ids[i]);
            suggested.bind(4, accepted[i].activityId).bind(5, entered);
            suggested.run();
        }
        recordOffer(db, groupId, personId, week, now, true);
        stored = ids;
    });
    // The range was checked above, but the schedule has the last word: its refusal is reported
    // with the same exception.
    if (!added)
        throw std::range_error("the household's event ids are used up");
    return stored;
}

} // namespace vanto::usualweek
