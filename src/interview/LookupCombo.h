#pragma once

#include <QVariant>

class QComboBox;

namespace vanto {

// A list of answers bound to a lookup table: shows the description column,
// stands for the id column. Nothing chosen is Null.
void fillLookup(QComboBox *combo, const QString &table, const QString &descColumn,
                const QString &idColumn, const QString &where = QString());
void setLookupValue(QComboBox *combo, const QVariant &id);
QVariant lookupValue(const QComboBox *combo);

// A typed text box value: an empty text is Null.
QVariant textValue(const QString &text);
// A typed number: Null when empty; invalid QVariant with ok = false when the
// text is not a number.
QVariant numberValue(const QString &text, bool *ok);

} // namespace vanto
