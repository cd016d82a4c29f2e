/*
 * Reads how far each household of a survey database has come and turns it into a plain-text
 * listing. readProgress opens the file read-only, checks that the expected tables are there, and
 * then fills one record per household with its members and their finalized or begun days.
 * formatProgress works on those records alone and never touches the database. SQLite failures
 * leave readProgress as AdminError, so a caller has one kind of error to show.
 */
#include "Progress.h"

#include "SurveyFile.h"
#include "database/Sqlite.h"

#include <QFileInfo>
#include <QLocale>

namespace vanto::admin {

namespace {

// Stops at the first table that is absent. It has to run before readHouseholds, whose queries name
// these same tables and would otherwise fail with a bare SQL error.
void requireSurveyFile(Connection &db, const QString &path)
{
    for (const char *table : {"Groups", "Users", "Finalize_Status"}) {
        if (!db.hasTable(QString::fromLatin1(table)))
            throw AdminError(QStringLiteral("%1 is not a Vanto survey database (it has no %2 "
                                            "table).")
                                 .arg(path, QString::fromLatin1(table)));
    }
}

QList<HouseholdProgress> readHouseholds(Connection &db)
{
    // The households are all read before any member is looked up, so the loop further down can
    // fill each finished record in place.
    QList<HouseholdProgress> out;
    Statement groups(db, QStringLiteral("SELECT Group_ID, User_ID, Grp_Finish_Interview, "
                                        "Schedule_Begin FROM Groups ORDER BY Group_ID"));
    while (groups.step()) {
        HouseholdProgress h;
        h.groupId = groups.value(0).toInt();
        h.userId = groups.value(1).toInt();
        h.interviewFinished = groups.value(2).toBool();
        h.surveyWeek = groups.value(3).toDate();
        out.append(h);
    }
    // This statement and the next are prepared once and run again with new ids for each household
    // and each member.
    Statement members(db, QStringLiteral("SELECT Person_ID, First_Name, Last_Name FROM Users "
                                         "WHERE Group_ID = ? ORDER BY Person_ID"));
    Statement days(db, QStringLiteral("SELECT Day_Finalize_Date, Day_Finalize_Status "
                                      "FROM Finalize_Status WHERE Group_ID = ? AND Person_ID = ? "
                                      "ORDER BY Day_Finalize_Date"));
    // The reference matters: with a copy, the members would be lost at the end of each turn.
    for (HouseholdProgress &h : out) {
        // SQLite takes new parameter values only once a statement that has been stepped is reset,
        // so the reset comes before the bind.
        members.reset();
        members.bind(1, h.groupId);
        while (members.step()) {
            MemberProgress m;
            m.personId = members.value(0).toInt();
            // Trimming removes the joining space when one half is empty: an empty first name and
            // "Lee" give "Lee", not " Lee".
            m.name = QStringLiteral("%1 %2")
                         .arg(members.value(1).toString(), members.value(2).toString())
                         .trimmed();
            days.reset();
            days.bind(1, h.groupId).bind(2, m.personId);
            while (days.step()) {
                const QString status = days.value(1).toString();
                if (status == QLatin1String("F"))
                    m.finalizedDays.append(days.value(0).toDate());
                else if (status == QLatin1String("I"))
                    m.begunDays.append(days.value(0).toDate());
            }
            h.members.append(m);
        }
    }
    return out;
}

// The C locale keeps the day names in English whatever the system's language.
QString dateText(const QDate &d)
{
    return QLocale::c().toString(d, QStringLiteral("ddd yyyy-MM-dd"));
}

QString dateList(const QList<QDate> &days)
{
    QStringList parts;
    for (const QDate &d : days)
        parts.append(dateText(d));
    return parts.join(QStringLiteral(", "));
}

QString countText(qsizetype n)
{
    return n == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(n);
}

} // namespace

QList<HouseholdProgress> readProgress(const QString &path)
{
    // Tested ahead of the open so that a wrong path gets a plain message instead of an SQLite one.
    if (!QFileInfo(path).isFile())
        throw AdminError(QStringLiteral("%1 does not exist.").arg(path));
    try {
        Connection db;
        db.open(path, Connection::Mode::ReadOnly);
        requireSurveyFile(db, path);
        return readHouseholds(db);
    } catch (const SqliteError &e) {
        // Only SqliteError is translated here; the AdminError from requireSurveyFile passes
        // through with its own text.
        throw AdminError(
            QStringLiteral("%1 is not a Vanto survey database: %2").arg(path, e.message()));
    }
}

QString formatProgress(const QList<HouseholdProgress> &households)
{
    if (households.isEmpty())
        return QStringLiteral("No households.\n");
    QString out;
    for (const HouseholdProgress &h : households) {
        out += QStringLiteral("Household %1 (user id %2): ").arg(h.groupId).arg(h.userId);
        out += h.interviewFinished ? QStringLiteral("interview finished")
                                   : QStringLiteral("interview not finished");
        out += h.surveyWeek.isValid()
                   ? QStringLiteral(", survey week from %1\n").arg(dateText(h.surveyWeek))
                   : QStringLiteral(", no survey week yet\n");
        if (h.members.isEmpty())
            out += QStringLiteral("  no members yet\n");
        for (const MemberProgress &m : h.members) {
            out += QStringLiteral("  %1 (person %2): %3 finalized")
                       .arg(m.name)
                       .arg(m.personId)
                       .arg(countText(m.finalizedDays.size()));
            // The dates follow only if there are some, so a member without finalized days reads "0
            // days finalized" with no colon after it.
            if (!m.finalizedDays.isEmpty())
                out += QStringLiteral(": ") + dateList(m.finalizedDays);
            if (!m.begunDays.isEmpty())
                out += QStringLiteral("; begun: ") + dateList(m.begunDays);
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace vanto::admin
