/*
 * Writes and searches the stored text of chosen ids; the bars on both sides keep id 1 from
 * matching in "|12|:".
 */
#include "ListSelection.h"

namespace vanto {

QString encodeSelection(const QList<int> &ids)
{
    QString text = QStringLiteral("|");
    for (int id : ids)
        text += QString::number(id) + QLatin1Char('|');
    return text + QLatin1Char(':');
}

bool isSelectedIn(const QVariant &stored, int id)
{
    if (stored.isNull())
        return false;
    return stored.toString().contains(QLatin1Char('|') + QString::number(id) + QLatin1Char('|'));
}

} // namespace vanto
