#pragma once

#include <QtCore/qnamespace.h>
#include <array>

// The keys of a focused column of the weekly calendar, decided without the
// window: from the key and where the calendar stands, what the window does.
namespace vanto::weekly {

struct ColumnKeyState
{
    int column = 0;              // the focused column, 1..8
    int selectedDay = -1;        // the window's SelectedDay
    std::array<bool, 9> shown{}; // columns 1..8 not hidden; index 0 unused
};

struct ColumnKeyAction
{
    enum class Command
    {
        None,
        EditOrAdd, // as a double click on the column
        Delete,    // the selected event
        EditMenu   // the Edit menu at the column
    };
    bool used = false; // false: the column gets the key too
    int select = -1;   // the column to select first; -1 none
    int focus = -1;    // the column that takes the focus and is scrolled to
    Command command = Command::None;

    friend bool operator==(const ColumnKeyAction &, const ColumnKeyAction &) = default;
};

ColumnKeyAction columnKeyAction(int key, Qt::KeyboardModifiers modifiers, const ColumnKeyState &s);

// The shown column beside column i in the order they are drawn ("(Any Day)",
// then Monday to Sunday), step -1 left or 1 right; i itself at the end.
int columnBeside(int i, int step, const std::array<bool, 9> &shown);

} // namespace vanto::weekly
