#pragma once

#include <Qt>

class QKeyEvent;

namespace qva {

// The controls report input with the classic numbers their hosts expect:
// buttons 1 left, 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt;
// key codes of the Windows virtual-key table.
int buttonCode(Qt::MouseButton button);
int buttonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
int keyCode(const QKeyEvent &event);
int keyAscii(const QKeyEvent &event);

} // namespace qva
