#pragma once

class QWidget;

namespace vanto {

class HelpWindow;

// Online help by topic number. The help window is modeless and belongs to
// the window named by InitHelp (the login, the weekly calendar, the
// interview), so it goes when that window goes.
void InitHelp(QWidget *owner);
// Opens the help window at a topic; a number without a topic opens the
// contents page.
void ShowHelpTopic(int contextId);
void CloseHelp();

// The help window shown, or nullptr.
HelpWindow *CurrentHelpWindow();

} // namespace vanto
