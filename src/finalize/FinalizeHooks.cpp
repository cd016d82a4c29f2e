/*
 * Keeps one FinalizeHooks table for the whole program, built at the first call and shared by
 * reference, and shows the notice about GPS data.
 */
#include "FinalizeHooks.h"

#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto::finalize {

FinalizeHooks &finalizeHooks()
{
    static FinalizeHooks hooks;
    return hooks;
}

void sayGpsDataNotAvailable()
{
    msgBox(QCoreApplication::translate("frmDialogFinalize", "GPS data is not available yet."),
           MsgButtons::Ok, MsgIcon::Information,
           QCoreApplication::translate("frmDialogFinalize", "GPS Data"));
}

} // namespace vanto::finalize
