/*
 * Converts between ticked list entries and their stored text, going by the id in each entry's user
 * data, so the text does not depend on the order of the rows.
 */
#include "ListSelectionWidgets.h"

#include "schedule/ListSelection.h"

#include <QListWidget>

namespace vanto {

namespace {

int idOf(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toInt();
}

} // namespace

QString EncodeListSelection(const QListWidget &list)
{
    QList<int> ids;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->checkState() == Qt::Checked)
            ids.append(idOf(list.item(i)));
    }
    return encodeSelection(ids);
}

QVector<bool> DecodeListSelection(const QListWidget &list, const QVariant &stored)
{
    QVector<bool> flags(list.count(), false);
    for (int i = 0; i < list.count(); ++i)
        flags[i] = isSelectedIn(stored, idOf(list.item(i)));
    return flags;
}

QString ApplyListSelection(QListWidget &list, const QVector<bool> &flags, int count)
{
    QList<int> ids;
    // The smallest limit wins, so no index runs past either container: count 10 with 8 entries and
    // 6 flags handles rows 0 to 5.
    const int n = qMin(qMin(count, list.count()), int(flags.size()));
    for (int i = 0; i < n; ++i) {
        if (flags[i]) {
            list.item(i)->setCheckState(Qt::Checked);
            ids.append(idOf(list.item(i)));
        }
    }
    return encodeSelection(ids);
}

} // namespace vanto
