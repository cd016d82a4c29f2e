/*
 * Decides when a send may start and words the status lines about it. The plan does no sending: its
 * owner calls on for each occasion, carries out a returned Send, and must report the end of that
 * send through ended, or the plan stays running and answers later requests with Follow or Nothing.
 */
#include "AutoSendPlan.h"

#include <QCoreApplication>
#include <QLocale>

namespace vanto::upload {

namespace {

// Gives the free functions below a translation context, vanto::AutoSend, for their texts.
struct AutoSendTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::AutoSend)
};

} // namespace

AutoSendAction AutoSendPlan::on(AutoSendTrigger trigger, bool enabled)
{
    // Switched off, the plan changes nothing, so an earlier pending state survives.
    if (!enabled)
        return AutoSendAction::Nothing;
    if (trigger == AutoSendTrigger::Start) {
        // Only what did not arrive before; a send under way covers it.
        if (!m_pending || m_running)
            return AutoSendAction::Nothing;
    } else {
        // The file changed (or the household leaves): unsent until it arrives.
        m_pending = true;
        if (m_running) {
            // A flag and not a counter: three requests during one send lead to a single further
            // send, whose newer snapshot covers them all.
            m_followUp = true;
            return AutoSendAction::Follow;
        }
    }
    m_running = true;
    return AutoSendAction::Send;
}

AutoSendAction AutoSendPlan::ended(bool sent)
{
    m_running = false;
    // The result of the send that just ended is ignored here and the household stays pending. For
    // example, a day finalized during a send gives Follow, then ended(true) returns Send, and only
    // the next ended(true) clears pending.
    if (m_followUp) {
        // The running snapshot was taken before the last change.
        m_followUp = false;
        m_running = true;
        return AutoSendAction::Send;
    }
    m_pending = !sent;
    return AutoSendAction::Nothing;
}

QString sendingLine()
{
    return AutoSendTexts::tr("Sending to the survey office ...");
}

QString sentLine(const QTime &at)
{
    return AutoSendTexts::tr("Sent to the survey office at %1")
        .arg(QLocale().toString(at, QLocale::ShortFormat));
}

QString notSentLine(FailureCause cause)
{
    switch (cause) {
    case FailureCause::Certificate:
        return AutoSendTexts::tr(
            "Not sent: the server's certificate could not be checked; Vanto will try again");
    case FailureCause::AccountRefused:
        return AutoSendTexts::tr("Not sent: the server refused the account; Vanto will try again");
    case FailureCause::Unreachable:
        return AutoSendTexts::tr("Not sent: the server could not be reached; Vanto will try again");
    case FailureCause::CutOff:
        return AutoSendTexts::tr("Not sent: the transfer was cut off; Vanto will try again");
    case FailureCause::SizeDiffers:
        return AutoSendTexts::tr(
            "Not sent: the server kept a different size; Vanto will try again");
    }
    // Reached only by a value outside the cases above; the line is then empty.
    return {};
}

QString notPackedLine()
{
    return AutoSendTexts::tr("Not sent: the data could not be packed; Vanto will try again");
}

QString settingsMissingLine(const QString &key)
{
    // The key is inserted after translation, so translators see the placeholder and not a
    // setting's name.
    return AutoSendTexts::tr(
               "Not sent: the setting %1 in vanto.ini is missing or not valid; Vanto will try "
               "again")
        .arg(key);
}

} // namespace vanto::upload
