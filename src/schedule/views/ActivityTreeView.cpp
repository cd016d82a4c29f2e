/*
 * Shows an activity tree in a tree widget and finds its nodes again by key. Filling stores each
 * node's key and tag in item data roles, and the lookups read them back from there, so no index
 * outlives the filling. The flat form differs only in giving the nodes check boxes.
 */
#include "ActivityTreeView.h"

#include "database/DEVanto.h"
#include "schedule/ActivityTree.h"

#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vanto {

void ShowActivityTree(const ActivityTree &tree, bool flat, QTreeWidget *t)
{
    // Painting waits until every node is in, as a hidden tree would.
    const bool updates = t->updatesEnabled();
    t->setUpdatesEnabled(false);
    t->clear();
    t->setColumnCount(1);
    t->setHeaderHidden(true);

    QHash<QString, QTreeWidgetItem *> items;
    items.reserve(tree.nodes().size());
    const QBrush blue(QColor(0, 0, 255));
    for (const ActivityNode &n : tree.nodes()) {
        // A parent must come before its children in nodes(); a node whose parent key is not yet
        // known lands at the top level.
        QTreeWidgetItem *parent = n.parentKey.isEmpty() ? nullptr : items.value(n.parentKey);
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(t);
        item->setText(0, n.text);
        item->setData(0, ActivityKeyRole, n.key);
        item->setData(0, ActivityTagRole, n.tag);
        if (n.blue)
            item->setForeground(0, blue);
        if (flat) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
        }
        items.insert(n.key, item);
    }
    // Puts back the earlier setting, so a caller that had already switched updates off keeps them
    // off.
    t->setUpdatesEnabled(updates);
}

void FillActivityTree(bool flat, QTreeWidget *t, int groupId, int personId)
{
    // Built before the old nodes go, so a message about the catalogue shows
    // over the tree as it was.
    const ActivityTree tree = BuildActivityTree(DEVanto::instance(), flat, groupId, personId);
    ShowActivityTree(tree, flat, t);
}

QTreeWidgetItem *ActivityTreeNode(const QTreeWidget *t, const QString &key)
{
    // The iterator takes only a non-const widget; nothing is changed through it. Each lookup walks
    // the tree from the top.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(t)); *it; ++it) {
        if ((*it)->data(0, ActivityKeyRole).toString() == key)
            return *it;
    }
    return nullptr;
}

bool TreeHasNode(const QTreeWidget *t, const QString &key)
{
    return ActivityTreeNode(t, key) != nullptr;
}

// Accepts a null item, such as an empty selection, and gives an empty key.
QString nodeKey(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ActivityKeyRole).toString() : QString();
}

qint32 nodeTag(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ActivityTagRole).toInt() : 0;
}

} // namespace vanto
