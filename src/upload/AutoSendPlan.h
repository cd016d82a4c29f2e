#pragma once

#include "FailureCause.h"

#include <QString>
#include <QTime>

// When the snapshot goes without asking, over plain values: one send at a
// time, a send asked for while one runs follows it, and a household whose
// last send did not arrive is sent again at the next chance.
namespace vanto::upload {

enum class AutoSendTrigger
{
    Start,        // the household logged in
    DayFinalized, // a day of the week was stored as finalized
    Exit          // File / Exit
};

enum class AutoSendAction
{
    Nothing,
    Send,
    Follow // a send runs: another one goes after it
};

class AutoSendPlan
{
public:
    // pending: a send of the household did not arrive in an earlier run.
    explicit AutoSendPlan(bool pending = false) : m_pending(pending) {}

    // enabled: the staff's Upload/AutoSend.
    AutoSendAction on(AutoSendTrigger trigger, bool enabled);
    // The running send ended; Send when another was asked for meanwhile.
    AutoSendAction ended(bool sent);

    bool running() const { return m_running; }
    bool followUp() const { return m_followUp; }
    // Something of the household waits to arrive (kept across runs).
    bool pending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }

private:
    bool m_running = false;
    bool m_followUp = false;
    bool m_pending = false;
};

// The calendar's status line for a send under way and for how one ended.
QString sendingLine();
QString sentLine(const QTime &at);
QString notSentLine(FailureCause cause);
QString notPackedLine();
QString settingsMissingLine(const QString &key);

} // namespace vanto::upload
