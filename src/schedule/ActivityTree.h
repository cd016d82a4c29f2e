#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace vanto {

class DEVanto;

// One node of the activity tree: key "A" + the activity id, its text, the key
// of its parent ("" at the root), the activity id as tag, whether it is drawn
// in blue and, in the flat list, whether it is ticked.
struct ActivityNode
{
    QString key;
    QString text;
    QString parentKey;
    qint32 tag = 0;
    bool blue = false;
    bool checked = false;
};

// The nodes of the tree in the order they are added; a parent always comes
// before its children.
class ActivityTree
{
public:
    const QVector<ActivityNode> &nodes() const { return m_nodes; }
    bool has(const QString &key) const { return find(key) != nullptr; }
    // nullptr when there is no such node.
    const ActivityNode *find(const QString &key) const;
    ActivityNode *find(const QString &key);
    // Adds a node unless its key is taken; returns whether it was added.
    bool add(const ActivityNode &node);
    void reserve(qsizetype n);
    bool hasActivity(qint64 activityId) const { return m_index.contains(activityId); }

private:
    int indexOf(const QString &key) const;

    QVector<ActivityNode> m_nodes;
    // Every key is "A" + a number: the nodes are found by that number.
    QHash<qint64, int> m_index;
};

// The key of an activity's node.
QString activityKey(qint32 activityId);

// The activity catalogue as the member sees it. Flat (the interview): every
// visible activity at the root labelled with its category, the member's
// typical ones ticked. Tree (the selection dialog): the categories with their
// preselected and typical activities in blue, every other activity folded
// under its category's "Other" entry. An empty catalogue is reported to the
// member. The household and member go to the database as bound values.
ActivityTree BuildActivityTree(DEVanto &db, bool flat, int groupId, int personId);

bool TreeHasNode(const ActivityTree &tree, const QString &key);

// An id whose value plus one is a multiple of 100 names an activity group.
bool isActivityGroupId(qint32 activityId);

} // namespace vanto
