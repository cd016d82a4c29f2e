/*
 * Lists the tables that hold household data with the column naming the owner, and uses that list
 * to strip a database down to one household. The deletions share one transaction, so a failure
 * part-way leaves the database as it was.
 */
#include "HouseholdTables.h"

#include "Sqlite.h"

namespace vanto {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

const QList<HouseholdTable> &householdTables()
{
    static const QList<HouseholdTable> tables = {
        {QStringLiteral("Groups"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Users"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Vehicles"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Locations"), QStringLiteral("Location_Owner_Group"), true},
        {QStringLiteral("Activities"), QStringLiteral("Owner_Group"), true},
        {QStringLiteral("Groups_Locations"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("User_Activities"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("User_Act_Loc"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("User_Modes"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Schedule"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Finalize_Status"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("Answer"), QStringLiteral("Group_Id"), false},
        {QStringLiteral("GPS_Trips"), QStringLiteral("Group_ID"), false},
        {QStringLiteral("GPS_Tracking_Data"), QString(), false},
        {QStringLiteral("Suggested_Events"), QStringLiteral("Group_ID"), false, true},
        {QStringLiteral("Usual_Week_Offers"), QStringLiteral("Group_ID"), false, true},
    };
    return tables;
}

void keepOnlyHousehold(Connection &db, int groupId)
{
    Transaction tx(db);
    for (const HouseholdTable &t : householdTables()) {
        if (t.groupColumn.isEmpty() || (t.optional && !db.hasTable(t.name)))
            continue;
        const QString col = quoted(t.groupColumn);
        // For household 7, a shared catalogue loses owner 8 but keeps 7, 0, -1 and Null; other
        // tables keep 7 alone.
        const QString foreign = t.catalogueShared
                                    ? QStringLiteral("%1 > 0 AND %1 <> ?").arg(col)
                                    : QStringLiteral("%1 IS NULL OR %1 <> ?").arg(col);
        Statement del(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(t.name), foreign));
        del.bind(1, groupId);
        del.run();
    }
    // This table has no household column, so the loop skips it. Its Trip_ID combines vehicle and
    // trip: vehicle 3, trip 12 is 3012. It must follow the loop, when GPS_Trips holds only the
    // kept household's trips.
    db.exec(QStringLiteral("DELETE FROM GPS_Tracking_Data WHERE Trip_ID NOT IN "
                           "(SELECT Vehicle_ID * 1000 + Trip_ID FROM GPS_Trips)"));
    tx.commit();
}

} // namespace vanto
