#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vanto {

class Connection;

// The travel modes for which a trip names one of the household's vehicles:
// car as driver, household car, car as passenger.
bool asksForVehicle(int modeId);

// The household's vehicles as a trip's vehicle list offers them.
struct HouseholdVehicles
{
    struct Listed
    {
        qint32 id = 0;
        QString caption; // "Make-Model"
    };
    int count = 0;        // every vehicle of the household
    QList<Listed> listed; // those with a make or a model, by id
};

HouseholdVehicles readHouseholdVehicles(Connection &db, int groupId);

// The catalogue's modes a new trip starts with: car as driver in a household
// with a vehicle to list, else walking.
int newTripMode(const HouseholdVehicles &vehicles);

// The vehicle a new trip by modeId starts with: the first one listed when
// the mode asks for a vehicle, none otherwise.
std::optional<qint32> preselectedVehicle(int modeId, const HouseholdVehicles &vehicles);

} // namespace vanto
