#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <chrono>

namespace vanto::remind {

// `vanto --remind`: without a window, tells the household through a desktop
// notification that a day of its survey week waits to be finalized, and
// starts Vanto when the notification's action is chosen. Run by a systemd
// user timer; silent when there is nothing to say.
class Reminder
{
    Q_DECLARE_TR_FUNCTIONS(Reminder)
public:
    // How long the action of a shown notification is waited for: long enough
    // for someone at the computer, short enough that no process lingers
    // past the timer's next run.
    static constexpr std::chrono::minutes ActionWait{10};

    // surveyFile: where the program found (or would put) the survey file;
    // exists: whether it is there. Gives the exit status.
    static int run(const QString &surveyFile, bool exists);

    // The notification's texts, in the survey's language (the caller has
    // installed its translations).
    static QString summary(const QDate &day);
    static QString body();
    static QString actionLabel();
};

} // namespace vanto::remind
