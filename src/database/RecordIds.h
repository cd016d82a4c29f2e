#pragma once

#include <QtGlobal>

namespace vanto {

class DEVanto;

// New record ids for the household's rows. Each id must fit the column it
// goes to; one that would not is refused with a message to the member and
// -1, and nothing is stored.
namespace RecordIds {

// Largest event id a household can hold: events are numbered in 16 bits.
constexpr qint32 MaxEventId = 32767;

// Largest group id whose records can all be numbered: its first vehicle,
// group x 100 + 1, must fit 16 bits (32701 for group 327). Places
// (group x 100000 + n) and activities (group x 1000000 + person x 1000 + n)
// fit 32 bits well past this group.
constexpr int MaxGroupId = (32767 - 1) / 100;
static_assert(qint64(MaxGroupId) * 1000000 + 32 * 1000 + 999 <= 2147483647);

// MaxId("Schedule", "Event_ID") + 1, shared by all members.
qint32 newEventId(DEVanto &db, int groupId);
// MaxId("Users", "Person_ID") + 1.
qint32 newPersonId(DEVanto &db, int groupId);
// Group x 100 + n, n = 1 for the first vehicle, else (largest id mod 100) + 1.
qint32 newVehicleId(DEVanto &db, int groupId);
// Counts Last_Location_Id of the household on and returns it + group x 100000.
qint32 newLocationId(DEVanto &db, int groupId);
// Counts Last_Activity_Id of the member on and returns it + group x 1000000
// + person x 1000.
qint32 newActivityId(DEVanto &db, int groupId, int personId);

} // namespace RecordIds
} // namespace vanto
