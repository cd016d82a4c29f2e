#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace vanto {

class DEVanto;
class ItemSink;
class Recordset;

// The household's members as the lists show them, in stored order.
struct MemberListRec
{
    qint16 MemberCount = 0;
    QVector<qint16> PersonIds;
    QVector<QString> Names;
};

// Program-wide state of one run: the logged-in household, the member whose
// calendar is shown and the week being planned. Set at login and member
// selection, read by every window and schedule operation.
struct HouseholdContext
{
    qint16 CurrentGroupId = 0;
    qint16 CurrentPersonId = 0;
    QString CurrentPersonName;
    QDate WeekBeginDate;
    MemberListRec MemberList;
    QString ProgramVersion;
    bool EndOnCalendarClose = false;
    qint16 DefaultLocationId = 101;
    qint16 DefaultActivityId = 1001;
    // Whether a login to the GPS data server was tried in this run.
    bool GpsLoginTried = false;
};

// The one context of the run.
HouseholdContext &household();
// Back to the state before login (tests start each case from it).
void resetHousehold();

// Day numbers of the survey week: 1 = Monday .. 7 = Sunday, 8 = any day.
constexpr int AnyDay = 8;

// The Monday on or before d.
QDate WeekBeginOf(const QDate &d);
// The first Monday of the survey week of a household that finishes its
// interview on day d: the Monday of the following week.
QDate ScheduleBeginAfterInterview(const QDate &d);
// The week the weekly calendar shows, from the household's Schedule_Begin
// (Null = not set) and today.
QDate CalendarWeekBegin(const QVariant &scheduleBegin, const QDate &today);
// The date of day 1..7 of the shown week; invalid for the any-day column.
QDate DateOfDay(int day);

// Reads the household's members into MemberList.
void LoadMemberList();
// The member lists' "Others", people outside the household.
constexpr int OthersPersonId = 1000;
// Fills a list with the members but one, then "Others".
void FillMemberList(ItemSink &list, int leaveOutPersonId);
// The first member who has not finished the interview; -1 when none.
qint16 FirstIncompleteMember();
// Finds the Finalize_Status row of a date; the found row becomes current.
bool FindFinalizeStatus(Recordset &rows, const QDate &date);
// "" not begun, "I" begun, "F" finalized.
QString DayFinalizeStatus(DEVanto &db, const QDate &date);
// The same on the program's database.
QString DayFinalizeStatus(const QDate &date);

} // namespace vanto
