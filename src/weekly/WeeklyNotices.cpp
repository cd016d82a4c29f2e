/*
 * Builds the calendar's message boxes as Notice values and leaves showing them to the caller. The
 * texts are translated at each call, so they follow the translator installed at that moment.
 */
#include "WeeklyNotices.h"

#include <QCoreApplication>
#include <QLocale>

namespace vanto::weekly {

namespace {

// Gives the free functions below a tr() that looks texts up under vanto::frmMain. With another
// context name, translations stored for the window would no longer be found.
struct frmMainTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::frmMain)
};

} // namespace

// The date is written out in the long format of the default locale, which is not necessarily the
// language of the translated text.
Notice updateDayNotice(const QDate &date)
{
    return {frmMainTexts::tr("Please update..."),
            frmMainTexts::tr("Please enter what activities have happened on %1\r\nIf the day has "
                             "completely passed, please update the Final Schedule till "
                             "midnight.\r\nOtherwise, please update it to the current time.")
                .arg(QLocale().toString(date, QLocale::LongFormat)),
            MsgIcon::Warning};
}

Notice tooEarlyNotice()
{
    return {frmMainTexts::tr("Too early"),
            frmMainTexts::tr("Today has not yet passed. It is too early to enter what happened "
                             "during the day. Please come back after 6:00pm. Thank you very "
                             "much."),
            MsgIcon::Warning};
}

Notice exitQuestion()
{
    return {
        frmMainTexts::tr("Have you used Select Household Member and Send data?"),
        frmMainTexts::tr("Please verify if you have done these two things:\r\n"
                         " 1. If you have a spouse, has he/she finished entering activities?\r\n"
                         " 2. If you have an Internet Connection, have you sent data to us yet?\r\n"
                         "Click YES to Exit, NO to remain with the program to finish them.\r\n"
                         "If you don't know what this means, click NO and go to Help and search "
                         "for the topic 'Exit Program'."),
        MsgIcon::Question, MsgButtons::YesNo};
}

// The word in what is inserted as it comes, so the caller must pass it already translated;
// AddActivity and AddTravel do so with tr().
Notice noDaySelectedNotice(const QString &what)
{
    return {frmMainTexts::tr("No day selected"),
            frmMainTexts::tr(
                "No day is selected. Please first click at the day you want to add this %1.")
                .arg(what),
            MsgIcon::Warning};
}

} // namespace vanto::weekly
