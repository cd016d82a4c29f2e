/*
 * Reads a household's vehicles and derives from the listed ones the mode and vehicle a new trip
 * starts with, so a household whose vehicles all lack both make and model starts like one without
 * vehicles.
 */
#include "HouseholdVehicles.h"

#include "database/NullReaders.h"
#include "database/Sqlite.h"

namespace vanto {

namespace {

// The catalogue's modes by id, whatever their words.
constexpr int WalkMode = 1;
constexpr int CarDriverMode = 2;
constexpr int HouseholdVehicleMode = 4;
constexpr int CarPassengerMode = 8;

} // namespace

bool asksForVehicle(int modeId)
{
    return modeId == CarDriverMode || modeId == HouseholdVehicleMode || modeId == CarPassengerMode;
}

HouseholdVehicles readHouseholdVehicles(Connection &db, int groupId)
{
    HouseholdVehicles v;
    Statement st(db, QStringLiteral("SELECT Vehicle_ID, Make, Model FROM Vehicles WHERE "
                                    "Group_ID = ? ORDER BY Vehicle_ID"));
    st.bind(1, groupId);
    while (st.step()) {
        // Counted before the skip below, so count can exceed the list: three rows, one with
        // neither make nor model, give a count of 3 and two listed.
        ++v.count;
        const QVariant make = st.raw(1), model = st.raw(2);
        // A vehicle with neither cannot be told apart in the list.
        if (make.isNull() && model.isNull())
            continue;
        // A Null half becomes one space, so a vehicle with only the model Van reads " -Van".
        v.listed.append({NullToLong(st.raw(0), 0), NullToStr(make, QStringLiteral(" ")) +
                                                       QLatin1Char('-') +
                                                       NullToStr(model, QStringLiteral(" "))});
    }
    return v;
}

int newTripMode(const HouseholdVehicles &vehicles)
{
    return vehicles.listed.isEmpty() ? WalkMode : CarDriverMode;
}

std::optional<qint32> preselectedVehicle(int modeId, const HouseholdVehicles &vehicles)
{
    if (!asksForVehicle(modeId) || vehicles.listed.isEmpty())
        return std::nullopt;
    return vehicles.listed.first().id;
}

} // namespace vanto
