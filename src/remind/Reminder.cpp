#include "Reminder.h"

#include "DesktopNotification.h"
#include "ReminderRules.h"
#include "ReminderSettings.h"
#include "SurveyWeeks.h"
#include "util/Clock.h"
#include "util/SurveyLanguage.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace vanto::remind {

namespace {

void say(const QString &text)
{
    std::fprintf(stderr, "vanto --remind: %s\n", qPrintable(text));
}

// Started in a unit of its own when the reminder runs as a systemd service:
// a program started by the service itself would end with the service.
bool startVanto(const QString &surveyFile)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList options = {QStringLiteral("--database"), surveyFile};
    const QString run = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    if (!qEnvironmentVariableIsEmpty("INVOCATION_ID") && !run.isEmpty()) {
        return QProcess::startDetached(
            run, QStringList{QStringLiteral("--user"), QStringLiteral("--collect"),
                             QStringLiteral("--quiet"), QStringLiteral("--no-block"),
                             QStringLiteral("--")}
                     << program << options);
    }
    return QProcess::startDetached(program, options);
}

} // namespace

QString Reminder::summary(const QDate &day)
{
    const QString name = QLocale(surveyLanguage()).standaloneDayName(day.dayOfWeek());
    //: %1 is the name of the day, as "Tuesday".
    return tr("Vanto: %1 is waiting to be finalized").arg(name);
}

QString Reminder::body()
{
    return tr("Open Vanto to record what really happened that day.");
}

QString Reminder::actionLabel()
{
    return tr("Open Vanto");
}

int Reminder::run(const QString &surveyFile, bool exists)
{
    if (!exists)
        return 0;
    const ReminderSettings settings = ReminderSettings::read(surveyFile);
    if (!settings.enabled)
        return 0;
    SurveyWeeks weeks = SurveyWeeks::read(surveyFile);
    if (weeks.status != SurveyWeeks::Status::Read)
        return 0;
    const ReminderMemory memory(surveyFile);
    ReminderFacts facts;
    facts.enabled = settings.enabled;
    facts.reminderTime = settings.time;
    facts.lastReminder = memory.last();
    facts.households = std::move(weeks.households);
    const QDateTime now = Clock::now();
    const ReminderRules::Decision decision = ReminderRules::decide(facts, now);
    if (decision.outcome != ReminderRules::Outcome::Remind)
        return 0;

    DesktopNotification notification;
    if (!notification.show({summary(decision.day), body(), actionLabel()})) {
        // The next run tries again.
        say(QStringLiteral("no notification shown: %1").arg(notification.why()));
        return 0;
    }
    if (!memory.remember(now))
        say(QStringLiteral("cannot write %1").arg(memory.path()));
    if (!notification.waitForAction(ActionWait))
        return 0;
    // Someone may have started Vanto meanwhile; a second copy would only
    // say that the file is in use.
    if (SurveyWeeks::read(surveyFile).status == SurveyWeeks::Status::InUse)
        return 0;
    if (!startVanto(surveyFile)) {
        say(QStringLiteral("cannot start Vanto"));
        return 1;
    }
    return 0;
}

} // namespace vanto::remind
