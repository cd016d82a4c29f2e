#pragma once

#include <QCursor>

namespace vanto {

// The map's click-mode cursors, drawn at run time.
QCursor zoomCursor();
QCursor pencilCursor();

} // namespace vanto
