/*
 * Reads the reminder settings and keeps the moment of the last reminder, both in small files in
 * the survey file's own folder. A missing or unusable value is no error: settings fall back to
 * their defaults, and an unreadable moment comes back invalid, which the reminder rules take as
 * none shown.
 */
#include "ReminderSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace vanto::remind {

namespace {

QString beside(const QString &surveyFile, const char *name)
{
    return QFileInfo(surveyFile).absoluteDir().filePath(QLatin1String(name));
}

} // namespace

ReminderSettings ReminderSettings::read(const QString &surveyFile)
{
    ReminderSettings s;
    const QString ini = beside(surveyFile, "vanto.ini");
    if (!QFileInfo::exists(ini))
        return s;
    const QSettings settings(ini, QSettings::IniFormat);
    s.enabled = settings.value(QStringLiteral("Survey/Reminders"), true).toBool();
    // A missing key gives an empty string, which does not parse, so the default time stays. "7:05"
    // and "19:00" both parse; "25:00" does not.
    const QTime t = QTime::fromString(
        settings.value(QStringLiteral("Survey/ReminderTime")).toString().trimmed(),
        QStringLiteral("H:mm"));
    if (t.isValid())
        s.time = t;
    return s;
}

ReminderMemory::ReminderMemory(const QString &surveyFile)
    : m_path(beside(surveyFile, "last-reminder.txt"))
{
}

QDateTime ReminderMemory::last() const
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // One moment; anything longer is not ours.
    const QString text = QString::fromLatin1(f.read(64)).trimmed();
    return QDateTime::fromString(text, Qt::ISODate);
}

bool ReminderMemory::remember(const QDateTime &moment) const
{
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // Created owner-only above; an older file is made so too.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // ISODate drops fractions of a second, so 19:00:00.400 is stored as 19:00:00, still not before
    // a 19:00 reminder time.
    const QByteArray line = moment.toString(Qt::ISODate).toLatin1() + '\n';
    return f.write(line) == line.size() && f.flush();
}

} // namespace vanto::remind
