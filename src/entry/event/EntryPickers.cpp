#include "EntryPickers.h"

namespace vanto::entry {

namespace {
EntryPickers pickers;
}

EntryPickers &entryPickers()
{
    return pickers;
}

void resetEntryPickers()
{
    pickers = EntryPickers();
}

qint32 PickActivity(qint32 activityId, QWidget *owner)
{
    return pickers.pickActivity ? pickers.pickActivity(activityId, owner) : activityId;
}

qint32 PickLocation(qint32 locationId, qint32 activityId, QWidget *owner)
{
    return pickers.pickLocation ? pickers.pickLocation(locationId, activityId, owner) : locationId;
}

} // namespace vanto::entry
