#include "ListSelectionWidgets.h"

#include "schedule/ListSelection.h"

#include <QListWidget>

namespace vanto {

QVector<bool> ListSelectionFlags;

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

int DecodeListSelection(const QListWidget &list, const QVariant &stored)
{
    ListSelectionFlags = QVector<bool>(list.count(), false);
    for (int i = 0; i < list.count(); ++i)
        ListSelectionFlags[i] = isSelectedIn(stored, idOf(list.item(i)));
    return list.count();
}

QString ApplyListSelection(QListWidget &list, int count)
{
    QList<int> ids;
    const int n = qMin(qMin(count, list.count()), int(ListSelectionFlags.size()));
    for (int i = 0; i < n; ++i) {
        if (ListSelectionFlags[i]) {
            list.item(i)->setCheckState(Qt::Checked);
            ids.append(idOf(list.item(i)));
        }
    }
    return encodeSelection(ids);
}

} // namespace vanto
