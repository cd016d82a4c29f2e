#pragma once

class QObject;
class QKeyEvent;

namespace vanto {

// While a text box has the keyboard focus, the keys every text box knows
// (copy, select all; in an editable box also cut, paste, undo, redo) act on
// its text and not on a menu item with the same shortcut. Elsewhere the
// menu shortcuts work as before.
void InstallTextBoxKeys();

// Whether the text box takes this key for itself; false for other widgets.
bool textBoxTakesKey(const QObject *focus, const QKeyEvent &key);

} // namespace vanto
