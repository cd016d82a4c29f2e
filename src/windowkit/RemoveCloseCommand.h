#pragma once

class QWidget;

namespace vanto {

// Takes away a window's Close command: the title bar loses its close button
// and every close is refused (the frame, Alt+F4, close()), so the window is
// left only the ways the program offers.
void RemoveCloseCommand(QWidget *window);

// Gives the Close command back, for a window that must not hold a person
// any longer (its store failed): the close button and every way of closing.
void RestoreCloseCommand(QWidget *window);

// How the program itself closes such a window: its close handler runs as
// for any close. Works on any window.
bool ForceClose(QWidget *window);

} // namespace vanto
