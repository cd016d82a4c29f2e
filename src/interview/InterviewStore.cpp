/*
 * Turns the interview's questions and answers into SQL on the household's tables. Reads go through
 * readRow() or ids(), which give an empty map or list when nothing matches; column updates go
 * through updateRow(), which binds the values. Work that spans several statements opens a
 * Transaction and commits after the last one, so a throw on the way skips the commit. No state is
 * kept between calls: the caller passes the connection and the ids each time. Some functions
 * report a database error by their return value while others let it throw, so check which before
 * calling one.
 */
#include "InterviewStore.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"

#include <QRegularExpression>

namespace vanto::InterviewStore {

namespace {

// Only integers pass through here, so their text can stand in an SQL statement without quotes or a
// bound parameter.
QString n(qint64 v)
{
    return QString::number(v);
}

// Column names come from the program's own lists, never from a person.
void requireIdentifier(const QString &s)
{
    // Column names cannot be bound as parameters, so they are checked before being joined into the
    // SQL text. "First_Name" passes, while "First Name" or "2nd" throws before any statement runs.
    // The expression is static, so it is built once.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(s).hasMatch())
        throw SqliteError(1, QStringLiteral("Bad column name %1.").arg(s));
}

// Copies just the first row of the result, keyed by column name. No row leaves the map empty,
// which hasUserActivity() uses as its test for existence.
QVariantMap readRow(DEVanto &db, const QString &sql)
{
    QVariantMap row;
    auto rs = db.OpenQuery(sql);
    if (rs->isEOF())
        return row;
    for (int i = 0; i < rs->fieldCount(); ++i)
        row.insert(rs->fieldName(i), rs->value(i));
    return row;
}

// UPDATE table SET the fields WHERE the keys, values bound.
void updateRow(DEVanto &db, const QString &table, const QVariantMap &fields,
               const QList<QPair<QString, QVariant>> &keys, const QString &extraSet = QString())
{
    // The order of params must follow the order of the question marks in the finished text: first
    // the SET values, then the keys. With fields {Age: 40} and keys Group_ID 7, Person_ID 2 the
    // text is "SET Age = ? WHERE Group_ID = ? AND Person_ID = ?" and params is 40, 7, 2.
    QStringList sets;
    QVariantList params;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        requireIdentifier(it.key());
        sets << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    // This piece enters the statement as it stands and adds nothing to params, so it must not
    // contain a question mark of its own; one there would shift the key values.
    if (!extraSet.isEmpty())
        sets << extraSet;
    // With no column to set, the statement would read "SET  WHERE" and fail, so an empty request
    // ends here without touching the database.
    if (sets.isEmpty())
        return;
    // Key names skip requireIdentifier(), so they have to be literals, as they are at the calls in
    // this namespace.
    QStringList where;
    for (const auto &k : keys) {
        where << k.first + QStringLiteral(" = ?");
        params << k.second;
    }
    db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                   sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                   where.join(QStringLiteral(" AND ")),
               params);
}

// Collects the first column of each row in the order the query delivers them. A Null there becomes
// 0 rather than being left out.
QList<qint32> ids(DEVanto &db, const QString &sql)
{
    QList<qint32> out;
    auto rs = db.OpenQuery(sql);
    for (; !rs->isEOF(); rs->moveNext())
        out << NullToLong(rs->value(0), 0);
    return out;
}

// Starts with a space and the word WHERE, so it can follow a table name directly and callers can
// add " AND ..." after it. The ids are written into the text, so they use up no question mark:
// markMemberBegun() binds its date alone.
QString memberWhere(int g, int p)
{
    return QStringLiteral(" WHERE Group_ID = ") + n(g) + QStringLiteral(" AND Person_ID = ") + n(p);
}

} // namespace

// This fixed form holds only digits, dashes, colons and a space, which lets storeGroup() put it
// between single quotes in its SQL.
QString nowText()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariantMap readGroup(DEVanto &db, int groupId)
{
    return readRow(db, QStringLiteral("SELECT * FROM Groups WHERE Group_ID = ") + n(groupId));
}

QVariantMap readMember(DEVanto &db, int groupId, int personId)
{
    return readRow(db, QStringLiteral("SELECT * FROM Users") + memberWhere(groupId, personId));
}

// COALESCE keeps a begin date that is already there, so passing beginNow again does not move the
// start. With beginNow the statement runs even when fields is empty; without it, empty fields mean
// that nothing is written.
void storeGroup(DEVanto &db, int groupId, const QVariantMap &fields, bool beginNow)
{
    updateRow(db, QStringLiteral("Groups"), fields, {{QStringLiteral("Group_ID"), groupId}},
              beginNow ? QStringLiteral("InterviewBeginDate = COALESCE(InterviewBeginDate, '") +
                             nowText() + QStringLiteral("')")
                       : QString());
}

// Updates an existing row only. When the two keys match no member, nothing is stored and no row is
// created.
void storeMember(DEVanto &db, int groupId, int personId, const QVariantMap &fields)
{
    updateRow(db, QStringLiteral("Users"), fields,
              {{QStringLiteral("Group_ID"), groupId}, {QStringLiteral("Person_ID"), personId}});
}

// Null ids come out as 0 and Null names as empty text, so a member without a name still appears in
// the list.
QList<QPair<qint16, QString>> members(DEVanto &db, int groupId)
{
    QList<QPair<qint16, QString>> out;
    auto rs = db.OpenQuery(QStringLiteral("Select * from Users where Group_Id = ") + n(groupId));
    for (; !rs->isEOF(); rs->moveNext())
        out.append({NullToInt(rs->value(QStringLiteral("Person_ID")), 0),
                    NullToStr(rs->value(QStringLiteral("First_Name")), QString())});
    return out;
}

// Takes a person number first, then writes the member and the typical activities in one
// transaction. A negative number ends the call before anything is stored. An exception from either
// insert passes to the caller, as nothing is caught here.
qint16 addHouseholdMember(DEVanto &db, int groupId, const QString &firstName)
{
    const qint32 personId = RecordIds::newPersonId(db, groupId);
    if (personId < 0)
        return -1;
    Connection &c = db.ConnectionVanto();
    Transaction tx(c);
    // The fixed values start the member off as an adult not licensed to drive; storeIsAdult() and
    // the member information page can change them later.
    db.Execute(QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, Last_Activity_ID, "
                              "Licensed_to_Drive, Is_Adult, First_Name) VALUES (?, ?, 1, 0, 1, ?)"),
               {groupId, personId, firstName});
    // The default typical activities, with the flags each activity asks.
    db.Execute(QStringLiteral(
                   "INSERT INTO User_Activities (Activity_ID, Group_ID, Person_ID, Is_Frequent, "
                   "Know_Typical_Duration, Know_Typical_Time, Has_Involved_Persons, "
                   "Has_Substitute_Persons) SELECT Activity_ID, ?, ?, Ask_Frequency, "
                   "Ask_Duration, Ask_Hours, Ask_Involved_Persons, Ask_Substitute_Persons FROM "
                   "Activities WHERE Abstraction_Level > 0 AND Not_A_Default = 0 AND "
                   "(Always_Checked OR Ask_Frequency OR Ask_Duration OR Ask_Hours OR "
                   "Ask_Involved_Persons OR Ask_Substitute_Persons OR Ask_Locations) "
                   "ORDER BY rowid"),
               {groupId, personId});
    // Reached only when both inserts went through. In the second one the two bound ids are
    // constants of the SELECT, so each matching activity gives one row for this member. An
    // activity that sets nothing but Ask_Locations also gets its row, though no flag is copied for
    // it; its places are kept in User_Act_Loc.
    tx.commit();
    return qint16(personId);
}

// Counts the member's Schedule rows before deleting. One such row is enough to refuse with false,
// and the member then keeps all other rows too. A database error is not turned into false but
// thrown to the caller.
bool deleteHouseholdMember(DEVanto &db, int groupId, int personId)
{
    const QString where = memberWhere(groupId, personId);
    auto sched = db.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM Schedule") + where);
    if (NullToLong(sched->value(0), 0) > 0)
        return false;
    Connection &c = db.ConnectionVanto();
    Transaction tx(c);
    // Places and modes go too: the next member added may get this number.
    for (const char *t : {"User_Act_Loc", "User_Modes", "User_Activities", "Users"})
        db.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t) + where);
    // The loop takes the Users row last, after the rows that carry its ids, and the commit follows
    // all four deletes so that no half-removed member is stored.
    tx.commit();
    return true;
}

// The IS NULL condition makes this repeatable: the first call sets the date, and a later one
// matches no row, leaving the first start in place.
void markMemberBegun(DEVanto &db, int groupId, int personId)
{
    db.Execute(QStringLiteral("UPDATE Users SET InterviewBeginDate = ?") +
                   memberWhere(groupId, personId) +
                   QStringLiteral(" AND InterviewBeginDate IS NULL"),
               {nowText()});
}

// The end date keeps its first value through COALESCE, while the finished flag is set to 1 on each
// call. The one question mark is the date; the ids are already in the text.
void markMemberFinished(DEVanto &db, int groupId, int personId)
{
    db.Execute(QStringLiteral("UPDATE Users SET InterviewEndDate = COALESCE(InterviewEndDate, ?), "
                              "User_Finish_Interview = 1") +
                   memberWhere(groupId, personId),
               {nowText()});
}

// The flag is stored as the integer 1 or 0.
void storeIsAdult(DEVanto &db, int groupId, int personId, bool adult)
{
    db.Execute(QStringLiteral("UPDATE Users SET Is_Adult = ?") + memberWhere(groupId, personId),
               {adult ? 1 : 0});
}

// A repeated call keeps the first InterviewEndDate but works out Schedule_Begin again from the
// current date. That date comes from ScheduleBeginAfterInterview() and is stored without a time of
// day.
void markHouseholdFinished(DEVanto &db, int groupId)
{
    const QDateTime now = Clock::now();
    db.Execute(QStringLiteral("UPDATE Groups SET InterviewEndDate = COALESCE(InterviewEndDate, ?), "
                              "Schedule_Begin = ?, Grp_Finish_Interview = 1 WHERE Group_ID = ?"),
               {nowText(),
                ScheduleBeginAfterInterview(now.date()).toString(QStringLiteral("yyyy-MM-dd")),
                groupId});
}

// The answers stay QVariant so that a Null survives the trip to the page and back.
// firstIncompleteVehicle() depends on this, because it tells a missing answer by isNull().
QList<VehicleRow> vehicles(DEVanto &db, int groupId)
{
    QList<VehicleRow> out;
    auto rs = db.OpenQuery(QStringLiteral("Select * From Vehicles Where Group_ID = ") + n(groupId));
    for (; !rs->isEOF(); rs->moveNext()) {
        VehicleRow v;
        v.vehicleId = NullToLong(rs->value(QStringLiteral("Vehicle_ID")), 0);
        v.typeId = rs->value(QStringLiteral("Vehicle_Type_ID"));
        v.make = rs->value(QStringLiteral("Make"));
        v.model = rs->value(QStringLiteral("Model"));
        v.year = rs->value(QStringLiteral("Manufacture_Year"));
        v.seats = rs->value(QStringLiteral("Seats"));
        v.edcuId = rs->value(QStringLiteral("EDCU_ID"));
        out << v;
    }
    return out;
}

// Inserts a row with its keys alone; storeVehicles() fills in the answers later. The number is
// taken first, and a negative one returns -1 with nothing inserted.
qint32 addVehicle(DEVanto &db, int groupId)
{
    const qint32 id = RecordIds::newVehicleId(db, groupId);
    if (id < 0)
        return -1;
    db.Execute(QStringLiteral("INSERT INTO Vehicles (Vehicle_ID, Group_ID) VALUES (?, ?)"),
               {id, groupId});
    return id;
}

// Needs both ids to match. Deleting a vehicle that is not there affects no row and raises no
// error.
void deleteVehicle(DEVanto &db, int groupId, qint32 vehicleId)
{
    db.Execute(QStringLiteral("DELETE FROM Vehicles WHERE Group_ID = ? AND Vehicle_ID = ?"),
               {groupId, vehicleId});
}

// Updates the vehicles by their keys, so a row missing from the table is passed over, not created.
// Vehicles in the table but absent from the list keep their values.
void storeVehicles(DEVanto &db, int groupId, const QList<VehicleRow> &rows,
                   const QVariantMap &groupFields)
{
    Connection &c = db.ConnectionVanto();
    Transaction tx(c);
    for (const VehicleRow &v : rows) {
        db.Execute(QStringLiteral("UPDATE Vehicles SET Vehicle_Type_ID = ?, Make = ?, Model = ?, "
                                  "Manufacture_Year = ?, Seats = ?, EDCU_ID = ? WHERE Group_ID = ? "
                                  "AND Vehicle_ID = ?"),
                   {v.typeId, v.make, v.model, v.year, v.seats, v.edcuId, groupId, v.vehicleId});
    }
    // storeGroup() opens no transaction of its own, so this write belongs to the one above and is
    // committed with the vehicles. Empty groupFields simply add no statement.
    storeGroup(db, groupId, groupFields, false);
    tx.commit();
}

// The result is a position in the list, not a vehicle id: if the second of three rows lacks its
// year, it is 1. Type, seats and EDCU_ID may be missing. Only Null counts as missing, so a blank
// text must have been turned into Null, as textValue() does.
int firstIncompleteVehicle(const QList<VehicleRow> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const VehicleRow &v = rows[i];
        if (v.make.isNull() || v.model.isNull() || v.year.isNull())
            return i;
    }
    return -1;
}

// Looks for the link before inserting it, so a repeated request gives AlreadyThere and adds no
// second row.
AddResult addFrequentLocation(DEVanto &db, int groupId, qint32 locationId)
{
    try {
        auto rs = db.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM Groups_Locations WHERE "
                                              "Group_ID = ") +
                               n(groupId) + QStringLiteral(" AND Location_ID = ") + n(locationId));
        if (NullToLong(rs->value(0), 0) > 0)
            return AddResult::AlreadyThere;
        db.Execute(QStringLiteral("INSERT INTO Groups_Locations (Group_ID, Location_ID) VALUES "
                                  "(?, ?)"),
                   {groupId, locationId});
    } catch (const std::exception &) {
        // An error in the count ends here just as one in the insert does. The reason is dropped,
        // so the caller learns only that it failed.
        return AddResult::Failed;
    }
    return AddResult::Added;
}

// Deletes the link between household and place and leaves the place itself stored. A link that
// does not exist is no error.
void removeFrequentLocation(DEVanto &db, int groupId, qint32 locationId)
{
    db.Execute(
        QStringLiteral("DELETE FROM Groups_Locations WHERE Group_ID = ? AND Location_ID = ?"),
        {groupId, locationId});
}

int frequentLocationCount(DEVanto &db, int groupId)
{
    auto rs = db.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM Groups_Locations WHERE "
                                          "Group_ID = ") +
                           n(groupId));
    return NullToLong(rs->value(0), 0);
}

// Builds one query whose conditions depend on the inner page. An activity is listed when its
// parent id fits and either it has an owner or the page's Ask column is set, so owned activities
// appear whatever their flags say.
QList<qint32> activityRecords(DEVanto &db, int groupId, int personId, int innerPage)
{
    QString ask;
    switch (innerPage) {
    case 1:
        ask = QStringLiteral("Activities.Ask_Frequency");
        break;
    case 2:
        ask = QStringLiteral("Activities.Ask_Duration");
        break;
    case 3:
        ask = QStringLiteral("Activities.Ask_Hours");
        break;
    case 4:
        ask = QStringLiteral("Activities.Ask_Locations");
        break;
    // Page 5 lands here, as does any number outside 1 to 4.
    default:
        ask = QStringLiteral("(Activities.Ask_Involved_Persons OR "
                             "Activities.Ask_Substitute_Persons)");
        break;
    }
    // Page 4 is stricter about the parent: an activity with Parent_Id 1 can be asked on the other
    // pages but is left out here, while one with Parent_Id 2 passes both tests.
    const QString parent = innerPage == 4 ? QStringLiteral("Activities.Parent_Id > 1")
                                          : QStringLiteral("Activities.Parent_Id >= 1");
    return ids(db, QStringLiteral("SELECT User_Activities.Activity_ID FROM User_Activities, "
                                  "Activities WHERE User_Activities.Activity_ID = "
                                  "Activities.Activity_Id AND User_Activities.Group_ID = ") +
                       n(groupId) + QStringLiteral(" AND User_Activities.Person_ID = ") +
                       n(personId) + QStringLiteral(" AND ") + parent +
                       QStringLiteral(" AND (Activities.Owner_Person > 0 OR ") + ask +
                       QStringLiteral(") ORDER BY User_Activities.rowid"));
}

bool hasUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId)
{
    return !readUserActivity(db, groupId, personId, activityId).isEmpty();
}

QVariantMap readUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId)
{
    return readRow(db, QStringLiteral("SELECT * FROM User_Activities") +
                           memberWhere(groupId, personId) + QStringLiteral(" AND Activity_ID = ") +
                           n(activityId));
}

// All three keys are needed to reach a single row; with fewer the update would spread over other
// activities or members. The row must exist already, which hasUserActivity() can tell.
void storeUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId,
                       const QVariantMap &fields)
{
    updateRow(db, QStringLiteral("User_Activities"), fields,
              {{QStringLiteral("Group_ID"), groupId},
               {QStringLiteral("Person_ID"), personId},
               {QStringLiteral("Activity_ID"), activityId}});
}

// True means that no SqliteError occurred, not that a row was found. The member's places for the
// activity, in User_Act_Loc, are not touched.
bool RemoveUserActivity(DEVanto &db, int groupId, int personId, qint32 activityId)
{
    try {
        Connection &c = db.ConnectionVanto();
        Transaction tx(c);
        db.Execute(QStringLiteral("DELETE FROM User_Activities") + memberWhere(groupId, personId) +
                   QStringLiteral(" AND Activity_ID = ") + n(activityId));
        tx.commit();
    } catch (const SqliteError &) {
        return false;
    }
    return true;
}

// The Schedule count covers every household and member, as do the deletes, because only the
// activity id is compared. It is the one condition tested here, so choosing the right activity is
// up to the caller. False stands for both a refusal and a database error.
bool deleteAddedActivity(DEVanto &db, qint32 activityId)
{
    try {
        Connection &c = db.ConnectionVanto();
        Transaction tx(c);
        // An activity already in a calendar stays.
        auto used = db.OpenQuery(
            QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Activity_ID = ") + n(activityId));
        if (NullToLong(used->value(0), 0) > 0)
            return false;
        for (const char *t : {"User_Act_Loc", "User_Activities", "Activities"})
            db.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t) +
                       QStringLiteral(" WHERE Activity_ID = ") + n(activityId));
        // The Activities row is deleted last, after the rows that refer to it, and the commit
        // makes the three deletes count together.
        tx.commit();
    } catch (const SqliteError &) {
        return false;
    }
    return true;
}

QList<qint32> activityLocations(DEVanto &db, int groupId, int personId, qint32 activityId)
{
    return ids(db, QStringLiteral("SELECT Location_ID FROM User_Act_Loc") +
                       memberWhere(groupId, personId) + QStringLiteral(" AND Activity_ID = ") +
                       n(activityId) + QStringLiteral(" ORDER BY rowid"));
}

// Inserts without looking first, unlike addFrequentLocation(). A caller that must avoid repeats
// has to check activityLocations() beforehand.
void addActivityLocation(DEVanto &db, int groupId, int personId, qint32 activityId,
                         qint32 locationId)
{
    db.Execute(QStringLiteral("INSERT INTO User_Act_Loc (Person_ID, Group_ID, Activity_ID, "
                              "Location_ID) VALUES (?, ?, ?, ?)"),
               {personId, groupId, activityId, locationId});
}

// As in RemoveUserActivity(), a pair that is not there still gives true; false reports a
// SqliteError.
bool removeActivityLocation(DEVanto &db, int groupId, int personId, qint32 activityId,
                            qint32 locationId)
{
    try {
        Connection &c = db.ConnectionVanto();
        Transaction tx(c);
        db.Execute(QStringLiteral("DELETE FROM User_Act_Loc") + memberWhere(groupId, personId) +
                   QStringLiteral(" AND Activity_ID = ") + n(activityId) +
                   QStringLiteral(" AND Location_ID = ") + n(locationId));
        tx.commit();
    } catch (const SqliteError &) {
        return false;
    }
    return true;
}

QList<qint32> userModes(DEVanto &db, int groupId, int personId)
{
    return ids(db, QStringLiteral("SELECT Mode_Id FROM User_Modes") +
                       memberWhere(groupId, personId) + QStringLiteral(" ORDER BY rowid"));
}

// Compares the wanted state with the stored one and writes only when they differ. Ticking a mode
// that is already stored runs neither branch, so it gets no second row and keeps its place in the
// rowid order of userModes().
void setUserMode(DEVanto &db, int groupId, int personId, qint32 modeId, bool used)
{
    const bool has = userModes(db, groupId, personId).contains(modeId);
    if (has && !used)
        db.Execute(QStringLiteral("DELETE FROM User_Modes") + memberWhere(groupId, personId) +
                   QStringLiteral(" AND Mode_Id = ") + n(modeId));
    else if (!has && used)
        db.Execute(QStringLiteral("INSERT INTO User_Modes (Group_ID, Person_ID, Mode_Id) VALUES "
                                  "(?, ?, ?)"),
                   {groupId, personId, modeId});
}

} // namespace vanto::InterviewStore
