#pragma once

#include <QString>
#include <optional>

namespace vanto {

class DEVanto;

// How much a member knows about a new place: the choice of the location
// dialog (none until one is picked).
enum class LocationKnowledge
{
    None = -1,
    Address = 0,
    Approximate = 1,
    Map = 2
};

// The columns of a Locations row the location dialog edits.
struct LocationDetails
{
    QString street;
    QString city;
    QString state;
    QString zip;
    QString crossStreet1;
    QString crossStreet2;
    QString landmark;
    std::optional<double> longitude;
    std::optional<double> latitude;
};

// Creates the household's location for a typed name: the household's
// location counter moves on, the row is inserted, and the member is asked
// whether the place is visited at least monthly (Yes adds it to the frequent
// places), all in one transaction. Returns the new id; -1 when no id was left
// (the member is told, nothing is stored).
qint32 CreateHouseholdLocation(DEVanto &db, int groupId, const QString &name);

// Removes a location just created and its frequent-place row, in one
// transaction. The location counter keeps its value, so no id is used twice.
void DiscardHouseholdLocation(DEVanto &db, int groupId, qint32 locationId);

// Reads and stores the edited columns of a location (empty texts as Null).
LocationDetails ReadLocationDetails(DEVanto &db, qint32 locationId);
void StoreLocationDetails(DEVanto &db, qint32 locationId, const LocationDetails &d);

// The message that refuses OK for the chosen option; "" when accepted.
QString LocationDetailsRefusal(LocationKnowledge choice, const LocationDetails &d);

// Re-reads the shared Locations and Groups_Locations rows when open, so
// windows that show them see a change made by a statement.
void RefreshLocationCommands(DEVanto &db);

} // namespace vanto
