#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vanto {

// Where a box asking about a marked point goes: beside the mark, never over
// it. The box (of outer size box) keeps the square of clearance pixels
// around mark free and stays on screen where it can; it goes to the right of
// the mark, else to its left, else below, else above. Returns the box's
// top-left corner.
QPoint besideMark(const QSize &box, const QPoint &mark, int clearance, const QRect &screen);

} // namespace vanto
