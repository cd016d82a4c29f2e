/*
 * Works out the next number for a household's events, members, vehicles, places and activities.
 * Events, members and vehicles are numbered from the largest id already stored, while places and
 * activities use a counter kept in the Groups or Users row, which is counted on as the id is
 * handed out. The sums are done in 64 bits and tested before anything is written, so a refused
 * number leaves the counters as they were.
 */
#include "RecordIds.h"

#include "DEVanto.h"
#include "NullReaders.h"
#include "util/Prompter.h"

#include <limits>

namespace vanto::RecordIds {

namespace {

constexpr qint64 Max16 = std::numeric_limits<qint16>::max();
constexpr qint64 Max32 = std::numeric_limits<qint32>::max();

// Returns the -1 that means "no id", so a caller can tell the member and leave in one statement.
qint32 refuse(const QString &what)
{
    msgBox(what + QStringLiteral(" It was not saved.\r\n\r\nPlease call the survey staff."),
           MsgButtons::Ok, MsgIcon::Warning);
    return -1;
}

// The stored counter of one row, Null counting as 0.
qint64 counter(DEVanto &db, const QString &sql, const QString &column)
{
    // A row that is not found counts as 0 as well, which makes the next number 1.
    auto rs = db.OpenQuery(sql);
    return rs->isEOF() ? 0 : NullToLong(rs->value(column), 0);
}

// The counters are updated by SQL of their own, past the rows a result set has cached; without
// this an open set would go on showing the old counter.
void resyncIfOpen(DEVanto &db, const QString &command)
{
    Recordset &rs = db.command(command);
    if (rs.isOpen())
        rs.resync();
}

} // namespace

qint32 newEventId(DEVanto &db, int groupId)
{
    // Widened before adding 1, so the sum cannot overflow before it is tested. A largest id of
    // 32766 gives 32767, the last one accepted.
    const qint64 id =
        qint64(db.MaxId(QStringLiteral("Schedule"), QStringLiteral("Event_ID"), groupId)) + 1;
    if (id > MaxEventId)
        return refuse(QStringLiteral("This household's calendar already holds the largest "
                                     "number of events Vanto can store (%1). The new event "
                                     "cannot be numbered.")
                          .arg(MaxEventId));
    return qint32(id);
}

qint32 newPersonId(DEVanto &db, int groupId)
{
    const qint64 id =
        qint64(db.MaxId(QStringLiteral("Users"), QStringLiteral("Person_ID"), groupId)) + 1;
    if (id > Max16)
        return refuse(QStringLiteral("Vanto cannot number another member of this household."));
    return qint32(id);
}

qint32 newVehicleId(DEVanto &db, int groupId)
{
    const qint32 max = db.MaxId(QStringLiteral("Vehicles"), QStringLiteral("Vehicle_Id"), groupId);
    // For household 12 with largest id 1203, 1203 % 100 + 1 is 4 and the new id 1204. After 1299 n
    // would be 100, which is refused.
    const qint64 n = max == 0 ? 1 : (max % 100) + 1;
    const qint64 id = qint64(groupId) * 100 + n;
    // Past 99 vehicles the number would be the next household's first one.
    if (n > 99 || id > Max16)
        return refuse(
            QStringLiteral("Vanto cannot number another vehicle of household %1.").arg(groupId));
    return qint32(id);
}

qint32 newLocationId(DEVanto &db, int groupId)
{
    const qint64 next =
        counter(db,
                QStringLiteral("Select Last_Location_Id from Groups where Group_Id = ") +
                    QString::number(groupId),
                QStringLiteral("Last_Location_Id")) +
        1;
    // Household 12 with its counter at 41 gets next = 42 and id 1200042; 42 is then stored as the
    // counter.
    const qint64 id = qint64(groupId) * 100000 + next;
    if (next > 99999 || id > Max32)
        return refuse(
            QStringLiteral("Vanto cannot number another place of household %1.").arg(groupId));
    // The number is used up here, before the caller has saved the place. A place that is then
    // given up leaves a gap in the numbering, as nothing here counts back.
    db.Execute(QStringLiteral("Update Groups set Last_Location_Id = ? where Group_Id = ?"),
               {next, groupId});
    resyncIfOpen(db, QStringLiteral("Groups"));
    return qint32(id);
}

qint32 newActivityId(DEVanto &db, int groupId, int personId)
{
    const qint64 next =
        counter(db,
                QStringLiteral("Select Last_Activity_Id from Users where Group_Id = ") +
                    QString::number(groupId) + QStringLiteral(" and Person_Id = ") +
                    QString::number(personId),
                QStringLiteral("Last_Activity_Id")) +
        1;
    // Household 12, member 3, counter at 7: 12000000 + 3000 + 8 = 12003008. The 16-bit limit on
    // the member's part lets member 32 through (32000) and refuses member 33 (33000).
    const qint64 personPart = qint64(personId) * 1000;
    const qint64 id = qint64(groupId) * 1000000 + personPart + next;
    // person x 1000 is a 16-bit product; past 999 the number runs into the
    // next member's range.
    if (personPart > Max16 || next > 999 || id > Max32)
        return refuse(QStringLiteral("Vanto cannot number another activity of this member."));
    db.Execute(QStringLiteral("Update Users set Last_Activity_Id = ? where Group_Id = ? and "
                              "Person_Id = ?"),
               {next, groupId, personId});
    resyncIfOpen(db, QStringLiteral("Users"));
    return qint32(id);
}

} // namespace vanto::RecordIds
