#pragma once

#include <QString>

class QAbstractItemView;
class QButtonGroup;
class QLabel;
class QWidget;

namespace vanto {

// A question's text as a listener hears it: without the "-->" that points
// at its control on the screen.
QString spokenQuestion(const QString &text);

// Links a question to the control that answers it: the label becomes the
// control's buddy (its Label relation). A button keeps its caption as its
// name and gets the question as its description; any other control is
// named by the question.
void linkQuestion(QLabel *question, QWidget *control);

// Names a control that has no label of its own on the screen. A combo box
// gets a hidden label too: on Linux a screen reader names a combo box by
// its label and reads its current entry as its name.
void nameControl(QWidget *control, const QString &name);

// Tab into an exclusive group of option buttons lands on the chosen one,
// so that what is heard is the answer given, not its first alternative.
void tabToCheckedButton(QButtonGroup *group);

// Tells a screen reader when an item of the view is ticked or unticked, as
// a check box would; item views by themselves report only a data change.
void announceCheckChanges(QAbstractItemView *view);

} // namespace vanto
