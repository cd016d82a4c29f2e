/*
 * Passes a finalized day, the calendar's exit and a login on to one AutoSend.
 */
#include "AutoSendWiring.h"

#include "weekly/frmMain.h"

#include <QTimer>

namespace vanto {

AutoSendWiring::AutoSendWiring()
    : m_finalize(finalize::finalizeSeam()), m_calendar(weekly::calendarSeam())
{
    finalize::finalizeSeams().dayFinalized = [this] { m_send.dayFinalized(); };
    weekly::calendarSeams().sendAtExit = [this] { m_send.atExit(); };
}

void AutoSendWiring::householdLoggedIn()
{
    QTimer::singleShot(0, &m_send, &AutoSend::atStart);
}

void AutoSendWiring::showIn(frmMain &calendar)
{
    // The signal carries only changes after the connect, so the line as it stands is shown first.
    calendar.ShowSendStatus(m_send.statusLine());
    QObject::connect(&m_send, &AutoSend::statusChanged, &calendar, &frmMain::ShowSendStatus);
}

} // namespace vanto
