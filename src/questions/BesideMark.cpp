#include "BesideMark.h"

#include <algorithm>

namespace vanto {

namespace {

// from moved into [low, high]; low wins when the box is larger than the room.
int clampInto(int from, int low, int high)
{
    return std::max(low, std::min(from, high));
}

} // namespace

QPoint besideMark(const QSize &box, const QPoint &mark, int clearance, const QRect &screen)
{
    const QRect free(mark - QPoint(clearance, clearance),
                     QSize(2 * clearance + 1, 2 * clearance + 1));
    const int w = box.width(), h = box.height();
    const int y = clampInto(mark.y() - h / 2, screen.top(), screen.bottom() - h + 1);
    const int x = clampInto(mark.x() - w / 2, screen.left(), screen.right() - w + 1);
    const QPoint right(free.right() + 1, y);
    const QPoint left(free.left() - w, y);
    const QPoint below(x, free.bottom() + 1);
    const QPoint above(x, free.top() - h);
    for (const QPoint &p : {right, left, below, above})
        if (screen.contains(QRect(p, box)))
            return p;
    // No side has room for the whole box: it still stays off the mark.
    return right;
}

} // namespace vanto
