#pragma once

#include <QPixmap>

namespace vanto::weekly {

// The weekly calendar window itself, with an example week planned, drawn
// at the size given (or its smallest size when that is larger): the
// picture of the instruction pages. Install it with setCalendarPictureMaker.
QPixmap ExampleCalendarPicture(const QSize &size);

} // namespace vanto::weekly
