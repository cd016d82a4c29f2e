#include "ColumnKeys.h"

#include <algorithm>

namespace vanto::weekly {

int columnBeside(int i, int step, const std::array<bool, 9> &shown)
{
    static constexpr std::array<int, 8> drawn{8, 1, 2, 3, 4, 5, 6, 7};
    const auto at = std::find(drawn.begin(), drawn.end(), i);
    if (at == drawn.end())
        return i;
    for (int pos = int(at - drawn.begin()) + step; pos >= 0 && pos < int(drawn.size());
         pos += step) {
        const int k = drawn[std::size_t(pos)];
        if (shown[std::size_t(k)])
            return k;
    }
    return i;
}

ColumnKeyAction columnKeyAction(int key, Qt::KeyboardModifiers modifiers, const ColumnKeyState &s)
{
    using Command = ColumnKeyAction::Command;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const int i = s.column;
    // The focused column's day, unless it is already the selected one.
    const int selectHere = s.selectedDay != i ? i : -1;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (!plain)
            return {};
        const int next = columnBeside(i, key == Qt::Key_Left ? -1 : 1, s.shown);
        if (next == i)
            return {true};
        return {true, next, next};
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The column selects its events; it says so by its Click.
        return {false, selectHere};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            return {};
        // The same road as a double click: edit the selected event, or ask
        // what to add to the day.
        return {true, selectHere, -1, Command::EditOrAdd};
    case Qt::Key_Delete:
        if (!plain)
            return {};
        return {true, selectHere, -1, Command::Delete};
    case Qt::Key_Menu:
        return {true, selectHere, -1, Command::EditMenu};
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier)
            return {};
        return {true, selectHere, -1, Command::EditMenu};
    default:
        return {};
    }
}

} // namespace vanto::weekly
