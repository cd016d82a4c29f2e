#pragma once

#include "util/Seam.h"

#include <functional>

class QWidget;

namespace vanto {

class frmDialogFinalize;

namespace finalize {

// The daily calendar's GPS actions, which the GPS part of the program
// supplies. Until they are installed the daily calendar says plainly that
// GPS data is not available yet.
struct FinalizeSeams
{
    // "Show GPS Data": fetch the day's recorded trips and list them, modal,
    // owned by the daily calendar (which also gives the day and the view a
    // trip is added to).
    std::function<void(frmDialogFinalize &window)> showGpsData;
    // "Change EDCU Info" once the member has said Yes: the GPS unit dialog,
    // modal.
    std::function<void(QWidget *owner)> showEdcuInfo;
    // A day was stored as finalized for the member.
    std::function<void()> dayFinalized;
};

Seam<FinalizeSeams> &finalizeSeam();
// The table in force, set in place.
inline FinalizeSeams &finalizeSeams()
{
    return finalizeSeam().value();
}

// What the daily calendar shows while no GPS part is installed.
void sayGpsDataNotAvailable();

} // namespace finalize
} // namespace vanto
