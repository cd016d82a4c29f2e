#pragma once

class QWidget;

namespace vanto {

// F1 opens the help topic of what the member is looking at. A window or a
// page says which topic explains it by setHelpTopic; F1 then looks from the
// widget with the keyboard focus outwards to its window and opens the first
// topic it finds. A window whose topic depends on what it shows sets it
// again when that changes.
void setHelpTopic(QWidget *windowOrPage, int topic);
// The topic F1 opens for a widget with the focus; 0 when none applies.
int helpTopicFor(const QWidget *focus);

// Installs, once for the program, the application-wide keys: F1 for help
// and the standard text keys of text boxes (TextBoxKeys.h).
void InstallApplicationKeys();

} // namespace vanto
