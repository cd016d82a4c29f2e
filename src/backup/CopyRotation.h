#pragma once

#include <QDateTime>
#include <QList>

namespace vanto {

// Which copies stay, given when each was taken: the latest two always (the
// copies of the last run or two), then, going back in time, the newest copy
// of each day among the rest, until there are keep in all. So a household
// that starts the program five times a day still has a copy from each of
// the days before. Returned newest first.
QList<QDateTime> CopiesToKeep(QList<QDateTime> taken, int keep = 7, int latest = 2);

} // namespace vanto
