#pragma once

#include <QList>
#include <QString>

namespace vanto {

class Connection;

// A table of the survey file that holds households' rows.
struct HouseholdTable
{
    QString name;
    // The column naming the owning household; empty for the GPS points,
    // which belong to a trip (their Trip_ID is 1000 x vehicle + trip).
    QString groupColumn;
    // Rows with no owner (<= 0 or Null) are the shipped catalogue.
    bool catalogueShared = false;
    // Added after the first surveys: a file made before lacks it, and reads
    // as holding no rows of it.
    bool optional = false;
};

// The household tables, the household row first and then what hangs on it.
const QList<HouseholdTable> &householdTables();

// Removes from a survey file every household's rows but groupId's (their
// logins too) and the GPS points of trips no longer in it, in one
// transaction; the catalogue stays. Meant for a copy of the file: the caller
// vacuums it afterwards so nothing removed is left in free pages.
// Throws SqliteError.
void keepOnlyHousehold(Connection &db, int groupId);

} // namespace vanto
