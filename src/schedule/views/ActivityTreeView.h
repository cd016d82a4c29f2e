#pragma once

#include <QString>
#include <qnamespace.h>

class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {

class ActivityTree;

// Item data of an activity node: its key ("A115") and its tag (the id).
constexpr int ActivityKeyRole = Qt::UserRole + 1;
constexpr int ActivityTagRole = Qt::UserRole + 2;

// Rebuilds the tree view from the catalogue (see BuildActivityTree): flat for
// the interview's tickable list, a category tree for the selection dialog.
void FillActivityTree(bool flat, QTreeWidget *t, int groupId, int personId);
// Shows already built nodes.
void ShowActivityTree(const ActivityTree &tree, bool flat, QTreeWidget *t);

bool TreeHasNode(const QTreeWidget *t, const QString &key);
// The node with that key; nullptr when there is none.
QTreeWidgetItem *ActivityTreeNode(const QTreeWidget *t, const QString &key);
QString nodeKey(const QTreeWidgetItem *item);
qint32 nodeTag(const QTreeWidgetItem *item);

} // namespace vanto
