#pragma once

#include <QStringList>

class QWidget;

namespace vanto::fit {

// Every text of a shown window that does not fit the space its control
// gives it: labels (word wrap respected), push, tool and check buttons,
// options, group box titles, the sections of table and list headings, and
// list boxes squeezed below the height of their text.
// One entry per control: "name (Class): "text" needs WxH, has WxH".
// Hidden controls, controls of no size and controls wholly outside their
// parents are not looked at. A button with the property "wrapsText" draws
// its caption over several lines: the lines must fit.
QStringList cutTexts(const QWidget *window);

} // namespace vanto::fit
