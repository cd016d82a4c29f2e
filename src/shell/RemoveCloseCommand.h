#pragma once

class QWidget;

namespace vanto {

// Takes away a window's Close command: the title bar loses its close button
// and a close asked for by the window system (the frame, Alt+F4) is refused.
// The program's own close() still closes the window.
void RemoveCloseCommand(QWidget *window);

} // namespace vanto
