/*
 * Writes a household's rows from plain structs through prepared statements. The small helpers at
 * the top decide which C++ values stand for "no value" in a column, and the functions below bind
 * through them. The insert functions that take a list prepare their statement once and run it
 * again for each entry. No function here opens a transaction, so a caller who wants all rows or
 * none must hold one around the calls. For one member, insertDefaultActivities belongs before
 * insertTypicalActivities, which builds on the rows it made.
 */
#include "HouseholdRows.h"

#include "ScheduleWriter.h"

namespace vanto::admin {

namespace {

// A null pointer gives an invalid QVariant, meaning no value; an empty string stays a valid, empty
// text.
QVariant text(const char *s)
{
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

// For numbers where zero means nothing was given: 0 and -1 become no value, 51003 stays.
QVariant orNull(int v)
{
    return v > 0 ? QVariant(v) : QVariant();
}

// For answers where zero is an answer of its own: 0 and 1 stay, and a negative number means not
// answered.
QVariant answer(int v)
{
    return v >= 0 ? QVariant(v) : QVariant();
}

// The string has one character per day, Monday first, with a dot for a day that does not count: in
// "M.W....", days 0 and 2 are set. A null pointer means no day at all. A string that is given
// needs all seven characters, because the index is not checked against its length.
bool onDay(const char *days, int i)
{
    return days && days[i] != '.';
}

} // namespace

// Changes the household's existing login row and inserts nothing, so without a row of that
// Group_ID it has no effect. The interview is marked finished in the same step.
void updateHousehold(Connection &db, const HouseholdInfo &h)
{
    Statement st(
        db, QStringLiteral("UPDATE Groups SET VANTOVersion = ?, Grp_Finish_Interview = 1, "
                           "InterviewBeginDate = ?, InterviewEndDate = ?, Schedule_Begin = ?, "
                           "Last_Location_Id = ?, Household_Size = ?, Street_Num = ?, City = ?, "
                           "State = 'CA', Zip = ?, Home_Ownership_ID = ?, Income_ID = ?, "
                           "Home_Type_ID = ?, Years_Residence_ID = ?, Date_Residence = ?, "
                           "TARN_UserID = ?, TARN_Password = ? WHERE Group_ID = ?"));
    // The positions count the question marks, not the columns. The state is written into the SQL,
    // so the city is 8 and the zip is 9 although State stands between them. A new column means
    // renumbering what follows it.
    st.bind(1, text(h.version))
        .bind(2, h.interviewBegin)
        .bind(3, h.interviewEnd)
        .bind(4, h.scheduleBegin)
        .bind(5, h.lastLocationId)
        .bind(6, h.size)
        .bind(7, text(h.street))
        .bind(8, text(h.city))
        .bind(9, text(h.zip))
        .bind(10, h.ownership)
        .bind(11, h.income)
        .bind(12, h.homeType)
        .bind(13, h.yearsResidence)
        .bind(14, h.movedIn)
        .bind(15, text(h.gpsUser))
        .bind(16, text(h.gpsPassword))
        .bind(17, h.groupId)
        .run();
}

void insertMembers(Connection &db, const HouseholdInfo &h, const QList<Member> &members)
{
    // The two literal 1s fill Last_Activity_Id and User_Finish_Interview, so the interview dates
    // continue at position 19 right after Is_Adult at 18. The dates and the three instruction
    // fields come from the household and are the same for each member.
    Statement st(db, QStringLiteral(
                         "INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name, Gender, "
                         "Age, Licensed_to_Drive, Wkly_Work_Hrs, School_Name, School_City, "
                         "Student_Status_ID, Family_Role_ID, Student_Level_ID, Education_Level_ID, "
                         "Employment_Status_ID, Occupation_ID, Occupation, Is_Adult, "
                         "Last_Activity_Id, User_Finish_Interview, InterviewBeginDate, "
                         "InterviewEndDate, Read_weekly, One_page_reminder, User_Read_Final_Inst) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, "
                         "?, ?, ?, ?)"));
    for (const Member &m : members) {
        // A statement that has run must be reset before it can run again. All parameters are bound
        // anew in each round, so no value of the member before is carried over.
        st.reset();
        st.bind(1, h.groupId)
            .bind(2, m.person)
            .bind(3, text(m.first))
            .bind(4, text(m.last))
            .bind(5, text(m.gender))
            .bind(6, m.age)
            .bind(7, m.licensed)
            .bind(8, m.workHours)
            .bind(9, text(m.school))
            .bind(10, text(m.schoolCity))
            .bind(11, m.studentStatus)
            .bind(12, m.familyRole)
            .bind(13, m.studentLevel)
            .bind(14, m.education)
            .bind(15, m.employment)
            .bind(16, m.occupationId)
            .bind(17, text(m.occupation))
            .bind(18, m.adult)
            .bind(19, h.interviewBegin)
            .bind(20, h.interviewEnd)
            .bind(21, h.instructionsRead)
            .bind(22, h.instructionsRead)
            .bind(23, h.instructionsRead)
            .run();
    }
}

void insertVehicles(Connection &db, int groupId, const QList<Vehicle> &vehicles)
{
    // EDCU_ID stays without a value when the vehicle's number is zero or less.
    Statement st(db, QStringLiteral("INSERT INTO Vehicles (Vehicle_ID, Group_ID, Vehicle_Type_ID, "
                                    "Make, Model, Manufacture_Year, Seats, EDCU_ID) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Vehicle &v : vehicles) {
        st.reset();
        st.bind(1, v.vehicleId)
            .bind(2, groupId)
            .bind(3, v.type)
            .bind(4, text(v.make))
            .bind(5, text(v.model))
            .bind(6, v.year)
            .bind(7, v.seats)
            .bind(8, orNull(v.edcu))
            .run();
    }
}

void insertOwnPlaces(Connection &db, int groupId, const QList<OwnPlace> &places)
{
    // The type, the state, the reference and the suspend flag are fixed in the SQL, so the bound
    // positions run on from street and city to zip at 7. Location_Owner_Group is what marks the
    // place as this household's; writeSpanishDemoHouseholds finds it by that column.
    Statement st(db, QStringLiteral("INSERT INTO Locations (Location_ID, Location_Description, "
                                    "Shorthand_Loc_Desc, Location_Owner_Group, Location_Type_Id, "
                                    "Location_Street, Location_City, Location_State, Location_Zip, "
                                    "Location_Reference_Id, Location_Suspend, Latitude, Longitude) "
                                    "VALUES (?, ?, ?, ?, NULL, ?, ?, 'CA', ?, 1, 0, ?, ?)"));
    for (const OwnPlace &p : places) {
        st.reset();
        st.bind(1, p.placeId)
            .bind(2, text(p.name))
            .bind(3, text(p.shorthand))
            .bind(4, groupId)
            .bind(5, text(p.street))
            .bind(6, text(p.city))
            .bind(7, text(p.zip))
            .bind(8, p.latitude)
            .bind(9, p.longitude)
            .run();
    }
}

void insertFrequentPlaces(Connection &db, int groupId, const QList<int> &places)
{
    // Stores pairs of numbers and no details of the place, so the ids must be those of places in
    // Locations.
    Statement st(
        db, QStringLiteral("INSERT INTO Groups_Locations (Group_ID, Location_ID) VALUES (?, ?)"));
    for (int place : places) {
        st.reset();
        st.bind(1, groupId).bind(2, place).run();
    }
}

void insertDefaultActivities(Connection &db, int groupId, int person)
{
    // One INSERT with a SELECT makes all the member's rows at once, copying the catalogue's Ask
    // flags into the member's own. An activity qualifies when it lies above level 0, is not kept
    // out of the defaults, has no owning household, and is always checked or asks something.
    // Ask_Locations can qualify an activity but is not copied. There is no OR IGNORE here, so rows
    // the member already has would be in the way.
    Statement st(
        db, QStringLiteral("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID, "
                           "Is_Frequent, Know_Typical_Duration, Know_Typical_Time, "
                           "Has_Involved_Persons, Has_Substitute_Persons) "
                           "SELECT ?, ?, Activity_ID, Ask_Frequency, Ask_Duration, Ask_Hours, "
                           "Ask_Involved_Persons, Ask_Substitute_Persons FROM Activities "
                           "WHERE Abstraction_Level > 0 AND Not_A_Default = 0 AND Owner_Group <= 0 "
                           "AND (Always_Checked OR Ask_Frequency OR Ask_Duration OR Ask_Hours OR "
                           "Ask_Involved_Persons OR Ask_Substitute_Persons OR Ask_Locations)"));
    st.bind(1, groupId).bind(2, person).run();
}

void insertTypicalActivities(Connection &db, int groupId, const QList<Typical> &activities)
{
    // A default activity the member already has gets its answers; any other
    // is added with the catalogue's flags first.
    Statement add(
        db, QStringLiteral("INSERT OR IGNORE INTO User_Activities (Group_ID, Person_ID, "
                           "Activity_ID, Is_Frequent, Know_Typical_Duration, Know_Typical_Time, "
                           "Has_Involved_Persons, Has_Substitute_Persons) "
                           "SELECT ?, ?, Activity_ID, Ask_Frequency, Ask_Duration, Ask_Hours, "
                           "Ask_Involved_Persons, Ask_Substitute_Persons FROM Activities "
                           "WHERE Activity_ID = ?"));
    // Replaces all seventeen answers of the row, so an answer the struct leaves open clears what
    // stood there.
    Statement answers(
        db, QStringLiteral(
                "UPDATE User_Activities SET Frequency_Number_of_Times = ?, "
                "Frequency_Repetition_Type_Id = ?, Typical_Duration = ?, Duration_Timeunit_Id = ?, "
                "Typical_Day_Monday = ?, Typical_Day_Tuesday = ?, Typical_Day_Wednesday = ?, "
                "Typical_Day_Thursday = ?, Typical_Day_Friday = ?, Typical_Day_Saturday = ?, "
                "Typical_Day_Sunday = ?, Has_fixed_days = ?, Has_fixed_Time = ?, "
                "Typical_Start = ?, Typical_End = ?, Typical_Involved_Persons = ?, "
                "Typical_Substitute_Persons = ? "
                "WHERE Group_ID = ? AND Person_ID = ? AND Activity_ID = ?"));
    for (const Typical &t : activities) {
        // Must run before the update, which needs a row to change. For an Activity_ID that is not
        // in the catalogue the SELECT yields nothing, and the update then changes nothing either.
        add.reset();
        add.bind(1, groupId).bind(2, t.person).bind(3, t.activity).run();
        answers.reset();
        answers.bind(1, orNull(t.times))
            .bind(2, orNull(t.per))
            .bind(3, orNull(t.duration))
            .bind(4, orNull(t.unit));
        // Monday goes to position 5 and Sunday to 11, in the order of the day columns in the SQL;
        // the fixed-days answer follows at 12.
        for (int d = 0; d < 7; ++d)
            answers.bind(5 + d, onDay(t.days, d));
        // A time that does not come out valid is stored as no value.
        const QTime start = stepTime(t.start), end = stepTime(t.end);
        // These use answer() and not orNull(), because a plain "no" is 0 and must stay distinct
        // from a question left open.
        answers.bind(12, answer(t.fixedDays))
            .bind(13, answer(t.fixedTime))
            .bind(14, start.isValid() ? QVariant(start) : QVariant())
            .bind(15, end.isValid() ? QVariant(end) : QVariant())
            .bind(16, text(t.with))
            .bind(17, text(t.substitutes))
            .bind(18, groupId)
            .bind(19, t.person)
            .bind(20, t.activity)
            .run();
    }
}

void insertActivityPlaces(Connection &db, int groupId, const QList<ActivityPlace> &places)
{
    // One row per combination of person, activity and place: a member with two places for an
    // activity needs two entries in the list.
    Statement st(db, QStringLiteral("INSERT INTO User_Act_Loc (Group_ID, Person_ID, Activity_ID, "
                                    "Location_ID) VALUES (?, ?, ?, ?)"));
    for (const ActivityPlace &p : places) {
        st.reset();
        st.bind(1, groupId).bind(2, p.person).bind(3, p.activity).bind(4, p.place).run();
    }
}

void insertMemberModes(Connection &db, int groupId, const QList<MemberMode> &modes)
{
    // A member who uses several modes likewise has one entry, and so one row, for each.
    Statement st(db, QStringLiteral(
                         "INSERT INTO User_Modes (Group_ID, Person_ID, Mode_Id) VALUES (?, ?, ?)"));
    for (const MemberMode &m : modes) {
        st.reset();
        st.bind(1, groupId).bind(2, m.person).bind(3, m.mode).run();
    }
}

} // namespace vanto::admin
