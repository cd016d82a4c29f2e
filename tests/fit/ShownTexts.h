#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace vanto::fit {

struct ShownText
{
    QString where; // "objectName (Class) what", e.g. "Option1 (QRadioButton) caption"
    QString text;
};

// Every text a shown window gives a person: its title, the captions of its
// labels, buttons, group boxes and tabs, the entries and headings of its
// lists, tables, trees and list boxes, menus and tool bars, tool tips, and
// the names and descriptions a screen reader tells. Controls hidden in the
// window are left out unless hiddenToo.
QList<ShownText> shownTexts(const QWidget &window, bool hiddenToo = false);

// The text as a person reads it: no mnemonic '&', no markup, one line per
// line, spaces simplified.
QString asRead(const QString &text);

} // namespace vanto::fit
