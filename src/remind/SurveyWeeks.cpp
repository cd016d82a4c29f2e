/*
 * Loads each household's survey week and its members' day statuses from the survey file. read()
 * opens the database read-only, restricts the connection, and has readWeeks() run three nested
 * queries: households, their members, and each member's days in that week. The result is all or
 * nothing, since a database error discards whatever was gathered and leaves only a status.
 */
#include "SurveyWeeks.h"

#include "database/Sqlite.h"

#include <sqlite3.h>

namespace vanto::remind {

namespace {

// A household's file holds one household, the demo's a few; more than this
// is no file the program made.
constexpr int MostHouseholds = 1000;

void readWeeks(Connection &db, QList<HouseholdWeek> &out)
{
    Statement groups(db, QStringLiteral("SELECT Group_ID, Schedule_Begin FROM Groups "
                                        "WHERE Schedule_Begin IS NOT NULL ORDER BY Group_ID"));
    // Prepared once and reused: every round resets the statement before binding new values, as
    // SQLite refuses to bind to one still being stepped.
    Statement members(db, QStringLiteral("SELECT Person_ID FROM Users WHERE Group_ID = ? "
                                         "ORDER BY Person_ID"));
    Statement days(db, QStringLiteral("SELECT Day_Finalize_Date, Day_Finalize_Status "
                                      "FROM Finalize_Status WHERE Group_ID = ? AND Person_ID = ? "
                                      "AND Day_Finalize_Date BETWEEN ? AND ?"));
    while (groups.step() && out.size() < MostHouseholds) {
        HouseholdWeek h;
        h.scheduleBegin = groups.value(1).toDate();
        if (!h.scheduleBegin.isValid())
            continue;
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Thursday start (4) goes back
        // three days and a Monday stays put.
        const QDate monday = h.scheduleBegin.addDays(1 - h.scheduleBegin.dayOfWeek());
        members.reset();
        members.bind(1, groups.raw(0));
        while (members.step()) {
            QHash<QDate, QString> statuses;
            days.reset();
            days.bind(1, groups.raw(0))
                .bind(2, members.raw(0))
                .bind(3, monday)
                .bind(4, monday.addDays(6));
            while (days.step())
                statuses.insert(days.value(0).toDate(), days.raw(1).toString());
            // A member with no rows still gets an empty entry, so the rules can see days that have
            // no status.
            h.members.append(statuses);
        }
        out.append(h);
    }
}

} // namespace

SurveyWeeks SurveyWeeks::read(const QString &surveyFile)
{
    SurveyWeeks weeks;
    try {
        Connection db;
        db.open(surveyFile, Connection::Mode::ReadOnly);
        sqlite3 *h = db.handle();
        // Never wait for a lock: a copy of Vanto holds it for its whole run.
        sqlite3_busy_timeout(h, 0);
        sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        readWeeks(db, weeks.households);
        // Set last, so Read means that every query ran through.
        weeks.status = Status::Read;
    } catch (const SqliteError &e) {
        weeks.households.clear();
        // Busy or locked means another connection holds the file; any other error counts as
        // unreadable.
        weeks.status = (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED) ? Status::InUse
                                                                              : Status::Unreadable;
    }
    return weeks;
}

} // namespace vanto::remind
