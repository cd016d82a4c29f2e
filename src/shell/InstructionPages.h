#pragma once

class QWidget;

namespace vanto {

// The number of instruction pages there are (0 .. count - 1).
constexpr int InstructionPageCount = 6;

// Builds instruction page number `page`: how to use the weekly calendar,
// read once by each member before the first planning.
QWidget *MakeInstructionPage(int page);

} // namespace vanto
