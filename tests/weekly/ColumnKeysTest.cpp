/*
 * Pins down what a key press in a focused day column leads to, as a table of key, modifiers and
 * calendar state against the expected action. The rule under test is a plain function: it gets the
 * focused column, the selected day and the shown columns, and hands back what to select, what to
 * focus and which command to run, without a window. The table also fixes which keys are left to
 * the column itself.
 */
#include "weekly/ColumnKeys.h"

#include <gtest/gtest.h>

using namespace vanto::weekly;

namespace {

using Command = ColumnKeyAction::Command;

// Every column shown; Tuesday (2) finalized and hidden in the second state.
constexpr std::array<bool, 9> allShown{false, true, true, true, true, true, true, true, true};
// The index is the column number, so entry 0 is a filler that stays false, 1 to 7 are Monday to
// Sunday and 8 is (Any Day).
constexpr std::array<bool, 9> tuesdayHidden{false, true, false, true, true, true, true, true, true};

TEST(ColumnKeys, WhatEachKeyDoesInAFocusedColumn)
{
    // Column 8 stands to the left of Monday, so Right from 8 gives 1 and Left from 1 gives 8; at
    // either end the key is used but nothing moves.
    const struct
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers mods;
        int column;
        int selectedDay;
        std::array<bool, 9> shown;
        // Expected values in the order used, select, focus, command. A -1 means no day to select
        // or focus: Enter in column 4 gives select -1 when day 4 is already selected, but 4 when
        // day 1 is.
        ColumnKeyAction action;
    } cases[] = {
        {"Right moves to the next day", Qt::Key_Right, {}, 3, 3, allShown, {true, 4, 4}},
        {"Left moves to the day before", Qt::Key_Left, {}, 3, 3, allShown, {true, 2, 2}},
        {"Right from (Any Day) reaches Monday", Qt::Key_Right, {}, 8, -1, allShown, {true, 1, 1}},
        {"Left from Monday reaches (Any Day)", Qt::Key_Left, {}, 1, 1, allShown, {true, 8, 8}},
        {"Left from (Any Day) stays, key used", Qt::Key_Left, {}, 8, 8, allShown, {true}},
        {"Right from Sunday stays, key used", Qt::Key_Right, {}, 7, 7, allShown, {true}},
        {"a hidden day is passed over", Qt::Key_Right, {}, 1, 1, tuesdayHidden, {true, 3, 3}},
        {"the keypad arrow counts as plain",
         Qt::Key_Right,
         Qt::KeypadModifier,
         3,
         3,
         allShown,
         {true, 4, 4}},
        {"Shift+Right is the column's", Qt::Key_Right, Qt::ShiftModifier, 3, 3, allShown, {}},
        {"Down selects the day and goes on to the column",
         Qt::Key_Down,
         {},
         5,
         2,
         allShown,
         {false, 5}},
        {"Home in the selected day only goes on", Qt::Key_Home, {}, 5, 5, allShown, {}},
        {"Enter edits or adds",
         Qt::Key_Return,
         {},
         4,
         4,
         allShown,
         {true, -1, -1, Command::EditOrAdd}},
        {"keypad Enter selects first",
         Qt::Key_Enter,
         Qt::KeypadModifier,
         4,
         1,
         allShown,
         {true, 4, -1, Command::EditOrAdd}},
        {"Ctrl+Enter is the column's", Qt::Key_Return, Qt::ControlModifier, 4, 4, allShown, {}},
        {"Delete cancels the selected event",
         Qt::Key_Delete,
         {},
         6,
         1,
         allShown,
         {true, 6, -1, Command::Delete}},
        {"Shift+Delete is the column's", Qt::Key_Delete, Qt::ShiftModifier, 6, 6, allShown, {}},
        {"the menu key opens the Edit menu",
         Qt::Key_Menu,
         {},
         2,
         2,
         allShown,
         {true, -1, -1, Command::EditMenu}},
        {"Shift+F10 opens it too, selecting the day",
         Qt::Key_F10,
         Qt::ShiftModifier,
         2,
         7,
         allShown,
         {true, 2, -1, Command::EditMenu}},
        {"plain F10 is not the menu", Qt::Key_F10, {}, 2, 2, allShown, {}},
        {"other keys go on to the column", Qt::Key_A, {}, 2, 2, allShown, {}},
    };
    // The fields are compared one by one, each with the case's name, so a failure tells both the
    // key and the part of the action that differs.
    for (const auto &c : cases) {
        const ColumnKeyAction a =
            columnKeyAction(c.key, c.mods, {c.column, c.selectedDay, c.shown});
        EXPECT_EQ(a.used, c.action.used) << c.name;
        EXPECT_EQ(a.select, c.action.select) << c.name;
        EXPECT_EQ(a.focus, c.action.focus) << c.name;
        EXPECT_EQ(a.command, c.action.command) << c.name;
    }
}

} // namespace
