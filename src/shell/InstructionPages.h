#pragma once

#include <QSize>

class QWidget;

namespace vanto {

// The number of instruction pages there are (0 .. count - 1).
constexpr int InstructionPageCount = 6;

// The viewer's size, and the size the calendar is drawn at on page 2: the
// window itself at a size where its texts can be read, not a shrunken copy.
constexpr QSize InstructionViewerSize(900, 650);
constexpr QSize InstructionPictureSize(856, 480);

// Builds instruction page number `page`: how to use the weekly calendar,
// read once by each member before the first planning.
QWidget *MakeInstructionPage(int page);

} // namespace vanto
