#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vanto {

// The text a list of chosen persons is stored as: "|", each chosen id
// followed by "|", then ":" ("|:" when nobody is chosen).
QString encodeSelection(const QList<int> &ids);
// Whether id is chosen in a stored text; Null means nobody.
bool isSelectedIn(const QVariant &stored, int id);

} // namespace vanto
