/*
 * Keeps the one seam that holds the GPS functions, built at the first call, and shows the notice
 * used while none is installed.
 */
#include "FinalizeSeams.h"

#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto::finalize {

Seam<FinalizeSeams> &finalizeSeam()
{
    static Seam<FinalizeSeams> seam;
    return seam;
}

void sayGpsDataNotAvailable()
{
    msgBox(QCoreApplication::translate("frmDialogFinalize", "GPS data is not available yet."),
           MsgButtons::Ok, MsgIcon::Information,
           QCoreApplication::translate("frmDialogFinalize", "GPS Data"));
}

} // namespace vanto::finalize
