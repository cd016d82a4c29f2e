#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

namespace vanto::remind {

// The survey's say on reminders, from the vanto.ini beside the survey file:
// [Survey] Reminders (on unless "false") and ReminderTime ("HH:MM", 19:00
// when missing or not a time of day).
struct ReminderSettings
{
    bool enabled = true;
    QTime time{19, 0};

    static ReminderSettings read(const QString &surveyFile);
};

// When the last reminder was shown, kept in last-reminder.txt beside the
// survey file (owner-only); the survey file itself is never written.
class ReminderMemory
{
public:
    explicit ReminderMemory(const QString &surveyFile);
    QString path() const { return m_path; }
    // Invalid when there is none or the file holds no moment.
    QDateTime last() const;
    bool remember(const QDateTime &moment) const;

private:
    QString m_path;
};

} // namespace vanto::remind
