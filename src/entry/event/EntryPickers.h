#pragma once

#include "util/Seam.h"

#include <QtGlobal>
#include <functional>

class QWidget;

namespace vanto::entry {

// The activity and location selection dialogs as the Activity Information
// dialog calls them: the current ids in, the chosen id out. Without an
// installed picker the real selection dialogs are shown; tests install
// scripted ones.
struct EntryPickers
{
    // activityId in (0 for none); returns the chosen activity, 0 for none.
    std::function<qint32(qint32 activityId, QWidget *owner)> pickActivity;
    // locationId and activityId in (0 for none); returns the chosen
    // location, the one passed in when nothing else was chosen.
    std::function<qint32(qint32 locationId, qint32 activityId, QWidget *owner)> pickLocation;
};

Seam<EntryPickers> &entryPickerSeam();
// The pickers in force, set in place.
inline EntryPickers &entryPickers()
{
    return entryPickerSeam().value();
}

qint32 PickActivity(qint32 activityId, QWidget *owner);
qint32 PickLocation(qint32 locationId, qint32 activityId, QWidget *owner);

} // namespace vanto::entry
