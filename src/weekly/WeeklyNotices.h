#pragma once

#include "util/Notice.h"

#include <QDate>

// The boxes the weekly calendar shows, with their texts in the window's
// translation context.
namespace vanto::weekly {

// On opening: the day the member must bring up to date.
Notice updateDayNotice(const QDate &date);
// On opening: today is the day to finalize and it is still morning.
Notice tooEarlyNotice();
// File / Exit: Yes ends the program.
Notice exitQuestion();
// Add Activity or Add Travel without a day; what: "activity", "travel event".
Notice noDaySelectedNotice(const QString &what);

} // namespace vanto::weekly
