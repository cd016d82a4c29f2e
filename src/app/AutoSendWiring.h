#pragma once

#include "finalize/FinalizeSeams.h"
#include "upload/AutoSend.h"
#include "weekly/CalendarSeams.h"

namespace vanto {

class frmMain;

// Sending without asking joined to the program: a finalized day and File /
// Exit start a send, a login retries one that did not arrive, and each
// weekly calendar shows how the last one went. Installed while it lives;
// what was installed before is put back.
class AutoSendWiring
{
public:
    AutoSendWiring();
    AutoSendWiring(const AutoSendWiring &) = delete;
    AutoSendWiring &operator=(const AutoSendWiring &) = delete;

    AutoSend &autoSend() { return m_send; }
    // After a login: once the household's windows are open.
    void householdLoggedIn();
    // The calendar's status line follows the sends from now on.
    void showIn(frmMain &calendar);

private:
    Seam<finalize::FinalizeSeams>::Override m_finalize;
    Seam<weekly::CalendarSeams>::Override m_calendar;
    AutoSend m_send;
};

} // namespace vanto
