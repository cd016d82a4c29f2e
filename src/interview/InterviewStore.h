#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace vanto {

class DEVanto;

// The interview's reads and writes of the household's rows, without widgets.
// Every write that touches more than one row runs in one transaction: it is
// stored whole or not at all.
namespace InterviewStore {

// One row of a table as column -> value; empty when there is no such row.
QVariantMap readGroup(DEVanto &db, int groupId);
QVariantMap readMember(DEVanto &db, int groupId, int personId);

// Writes the given columns of the household's row. beginNow: also set
// InterviewBeginDate to now when it is Null.
void storeGroup(DEVanto &db, int groupId, const QVariantMap &fields, bool beginNow);
void storeMember(DEVanto &db, int groupId, int personId, const QVariantMap &fields);

// The members in stored order: person id -> first name.
QList<QPair<qint16, QString>> members(DEVanto &db, int groupId);

// A new member with the given first name and the default typical activities,
// stored together. Returns the person id, or -1 when nothing was stored.
qint16 addHouseholdMember(DEVanto &db, int groupId, const QString &firstName);
// Removes a member with the member's typical activities, their places and
// travel modes. Refused (false, nothing removed) when the member already has
// calendar rows.
bool deleteHouseholdMember(DEVanto &db, int groupId, int personId);

// Interview progress of a member and of the household.
void markMemberBegun(DEVanto &db, int groupId, int personId);
void markMemberFinished(DEVanto &db, int groupId, int personId);
void storeIsAdult(DEVanto &db, int groupId, int personId, bool adult);
void markHouseholdFinished(DEVanto &db, int groupId);

// Vehicles.
struct VehicleRow
{
    qint32 vehicleId = 0;
    QVariant typeId, make, model, year, seats, edcuId;
};
QList<VehicleRow> vehicles(DEVanto &db, int groupId);
// Returns the new id, or -1 when it could not be numbered.
qint32 addVehicle(DEVanto &db, int groupId);
void deleteVehicle(DEVanto &db, int groupId, qint32 vehicleId);
// The vehicles page: the rows and the household's GPS account, together.
void storeVehicles(DEVanto &db, int groupId, const QList<VehicleRow> &rows,
                   const QVariantMap &groupFields);
// The first vehicle without make, model or year; -1 when all are complete.
int firstIncompleteVehicle(const QList<VehicleRow> &rows);

// Frequent locations of the household.
enum class AddResult
{
    Added,
    AlreadyThere,
    Failed
};
AddResult addFrequentLocation(DEVanto &db, int groupId, qint32 locationId);
void removeFrequentLocation(DEVanto &db, int groupId, qint32 locationId);
int frequentLocationCount(DEVanto &db, int groupId);

// Typical activities. The inner page decides which of the member's
// activities are asked (1 frequency, 2 duration, 3 time and days, 4 places,
// 5 involved persons).
QList<qint32> activityRecords(DEVanto &db, int groupId, int personId, int innerPage);
bool hasUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId);
QVariantMap readUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId);
void storeUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId,
                       const QVariantMap &fields);
bool RemoveUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId);
// Removes an activity the household added, with every member's row of it.
bool deleteAddedActivity(DEVanto &db, qint32 activityId);

// Typical places of a member's activity, in stored order.
QList<qint32> activityLocations(DEVanto &db, int groupId, int personId, qint32 activityId);
void addActivityLocation(DEVanto &db, int groupId, int personId, qint32 activityId,
                         qint32 locationId);
bool removeActivityLocation(DEVanto &db, int groupId, int personId, qint32 activityId,
                            qint32 locationId);

// Travel modes of a member.
QList<qint32> userModes(DEVanto &db, int groupId, int personId);
void setUserMode(DEVanto &db, int groupId, int personId, qint32 modeId, bool used);

// "YYYY-MM-DD HH:MM:SS" of the program's clock.
QString nowText();

} // namespace InterviewStore
} // namespace vanto
