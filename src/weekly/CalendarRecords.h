#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

// The survey rows the weekly calendar reads and writes for itself.
namespace vanto::weekly {

// Groups.Schedule_Begin of a household; null when the household is missing.
QVariant scheduleBegin(int groupId);

// The finalize status ("", "I", "F") of the seven days from weekBegin.
QVector<QString> weekStatuses(const QDate &weekBegin);

// Marks in Users that the member has been shown the one-page reminder.
void rememberReminderShown(int groupId, int personId);

} // namespace vanto::weekly
