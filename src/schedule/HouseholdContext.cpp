/*
 * Keeps the current household's shared state and derives survey weeks, the member list and each
 * day's finalize status from it and the database. household() gives access to the single context,
 * and resetHousehold() puts it back to its default. CurrentGroupId has to be set before members
 * are queried, and LoadMemberList has to run before FillMemberList, which reads the cached list
 * and not the database.
 */
#include "HouseholdContext.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "util/ItemSink.h"
#include "util/Seam.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file that a person reads, in their own translation household().
struct HouseholdContextTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::HouseholdContext)
};

Seam<HouseholdContext> &contextSeam()
{
    static Seam<HouseholdContext> seam;
    return seam;
}

} // namespace

HouseholdContext &household()
{
    return contextSeam().value();
}

void resetHousehold()
{
    contextSeam().reset();
}

// Weeks begin on Monday, day 1 in Qt: a Wednesday (3) goes back two days, a Sunday (7) six.
QDate WeekBeginOf(const QDate &d)
{
    return d.addDays(1 - d.dayOfWeek());
}

// Gives the Monday of the following week, whatever the weekday; an interview held on a Monday
// leads to the Monday seven days later.
QDate ScheduleBeginAfterInterview(const QDate &d)
{
    return WeekBeginOf(d.addDays(7));
}

// A schedule start still in the future selects its own week. A null start falls back to today and
// so, like a past one, gives the current week.
QDate CalendarWeekBegin(const QVariant &scheduleBegin, const QDate &today)
{
    const QDate s = NullToDate(scheduleBegin, QDateTime(today, QTime(0, 0))).date();
    return s > today ? WeekBeginOf(s) : WeekBeginOf(today);
}

QDate DateOfDay(int day)
{
    if (day < 1 || day > 7)
        return QDate();
    return household().WeekBeginDate.addDays(day - 1);
}

void LoadMemberList()
{
    // Filled locally and assigned once at the end, so a reload replaces the old members instead of
    // adding to them. PersonIds and Names run in parallel, and MemberCount bounds the loop over
    // both.
    MemberListRec list;
    auto rs =
        DEVanto::instance().OpenQuery(QStringLiteral("Select * from Users where Group_Id = ") +
                                      QString::number(household().CurrentGroupId));
    for (; !rs->isEOF(); rs->moveNext()) {
        list.PersonIds.append(NullToInt(rs->value(QStringLiteral("person_id")), 0));
        list.Names.append(NullToStr(rs->value(QStringLiteral("First_Name")), QString()) +
                          QLatin1Char(' ') +
                          NullToStr(rs->value(QStringLiteral("Last_Name")), QString()));
    }
    list.MemberCount = qint16(list.PersonIds.size());
    household().MemberList = list;
}

void FillMemberList(ItemSink &list, int leaveOutPersonId)
{
    list.clear();
    const MemberListRec &m = household().MemberList;
    for (int i = 0; i < m.MemberCount; ++i) {
        if (m.PersonIds[i] != leaveOutPersonId)
            list.addItem(m.Names[i], int(m.PersonIds[i]));
    }
    list.addItem(HouseholdContextTexts::tr("Others"), OthersPersonId);
}

qint16 FirstIncompleteMember()
{
    auto rs =
        DEVanto::instance().OpenQuery(QStringLiteral("Select * from users where Group_ID = ") +
                                      QString::number(household().CurrentGroupId) +
                                      QStringLiteral(" and User_Finish_Interview = False"));
    if (rs->isEOF())
        return -1;
    return NullToInt(rs->value(QStringLiteral("person_id")), -1);
}

// On success the cursor stays on the day's row, from which DayFinalizeStatus reads the status.
bool FindFinalizeStatus(Recordset &rows, const QDate &date)
{
    if (!rows.isOpen() || rows.recordCount() == 0)
        return false;
    rows.moveFirst();
    // A four-digit year: a two-digit one would read 2030 as 1930.
    return rows.find(QStringLiteral("Day_Finalize_Date = #") +
                     date.toString(QStringLiteral("M-d-yyyy")) + QLatin1Char('#'));
}

QString DayFinalizeStatus(const QDate &date)
{
    return DayFinalizeStatus(DEVanto::instance(), date);
}

QString DayFinalizeStatus(DEVanto &db, const QDate &date)
{
    Recordset &rows = db.command(QStringLiteral("Finalize_Status"));
    // A day without a row gives the same empty status as one whose status is null.
    if (FindFinalizeStatus(rows, date))
        return NullToStr(rows.value(QStringLiteral("Day_Finalize_Status")), QString());
    return QString();
}

} // namespace vanto
