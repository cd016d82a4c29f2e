/*
 * Finds single rows of the Groups and Users tables in recordsets that DEVanto hands out by
 * reference. The row a search stops on is the current row, and the reads and writes that follow
 * apply to it.
 */
#include "CalendarRecords.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/HouseholdContext.h"

namespace vanto::weekly {

QVariant scheduleBegin(int groupId)
{
    Recordset &groups = DEVanto::instance().opened(QStringLiteral("Groups"));
    groups.moveFirst();
    if (!groups.find(QStringLiteral("Group_ID = ") + QString::number(groupId)))
        return QVariant();
    return groups.value(QStringLiteral("Schedule_Begin"));
}

QVector<QString> weekStatuses(const QDate &weekBegin)
{
    // Entry 0 belongs to weekBegin itself, so calendar day d is found at index d - 1.
    QVector<QString> statuses;
    for (int d = 0; d < 7; ++d)
        statuses.append(DayFinalizeStatus(weekBegin.addDays(d)));
    return statuses;
}

void rememberReminderShown(int groupId, int personId)
{
    Recordset &users = DEVanto::instance().opened(QStringLiteral("Users"));
    if (users.recordCount() == 0)
        return;
    users.moveFirst();
    if (!users.find(QStringLiteral("Group_ID = ") + QString::number(groupId)))
        return;
    if (!users.find(QStringLiteral("Person_ID = ") + QString::number(personId)))
        return;
    // The row is written only while the flag still reads false, so later calls leave it untouched.
    if (!NullToBool(users.value(QStringLiteral("One_page_reminder")), false)) {
        users.setValue(QStringLiteral("One_page_reminder"), true);
        users.update();
    }
}

} // namespace vanto::weekly
