#pragma once

#include <QtGlobal>

class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {

// The interview's flat list of activities with a tick for each of the
// member's typical ones; each node carries its Activity_ID (UserRole) and
// its key "A" + id (UserRole + 1).
void fillInterviewActivityList(QTreeWidget &tree, int groupId, int personId);
QTreeWidgetItem *findActivityNode(QTreeWidget &tree, qint32 activityId);

} // namespace vanto
