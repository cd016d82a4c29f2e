/*
 * Picks the times to keep in one pass over the sorted, distinct list.
 */
#include "CopyRotation.h"

#include <QSet>
#include <algorithm>

namespace vanto {

QList<QDateTime> CopiesToKeep(QList<QDateTime> taken, int keep, int latest)
{
    std::sort(taken.begin(), taken.end(), std::greater<>());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    QList<QDateTime> kept;
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < taken.size() && kept.size() < keep; ++i) {
        // These do not enter daysKept, so a day with five copies can keep three: the latest two
        // and the next newest.
        if (i < latest) {
            kept.append(taken[i]);
            continue;
        }
        if (daysKept.contains(taken[i].date()))
            continue;
        daysKept.insert(taken[i].date());
        kept.append(taken[i]);
    }
    return kept;
}

} // namespace vanto
