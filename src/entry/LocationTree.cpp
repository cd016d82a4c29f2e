/*
 * Builds the list of places shown when a member picks a location for an event. BuildLocationTree
 * starts with six root nodes, reads the ids of typical and frequent places into sets, then files
 * each visible location under exactly one of the three groups. The nodes are kept flat: a child
 * names its parent by key and stands after it in the list. The selection is settled last, because
 * it depends on which groups received children.
 */
#include "LocationTree.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/ActivityNames.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace vanto {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct LocationTreeTexts
{
    Q_DECLARE_TR_FUNCTIONS(LocationTree)
};

// Steps the statement to its end, so its parameters must be bound before the call. Repeated ids
// collapse into one, and a Null id is read as 0.
QSet<qint32> ids(Statement &st)
{
    QSet<qint32> out;
    while (st.step())
        out.insert(NullToLong(st.raw(0), 0));
    return out;
}

// Case decides only between texts that are otherwise equal: "Bank" and "bank" tie in the first
// comparison, then "Bank" goes first because B has the lower character code. Without this step
// their order would be left to the sort's input.
bool textBefore(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

// The pointer leads into nodes, so it is valid only until that vector is changed. An absent key
// gives null.
const LocationNode *LocationTree::find(const QString &key) const
{
    for (const LocationNode &n : nodes) {
        if (n.key == key)
            return &n;
    }
    return nullptr;
}

// Counts direct children. An empty key counts the root nodes, since their parentKey is empty.
int LocationTree::childCount(const QString &key) const
{
    return int(std::count_if(nodes.begin(), nodes.end(),
                             [&](const LocationNode &n) { return n.parentKey == key; }));
}

qint32 LocationIdOfKey(const QString &key)
{
    // Group keys have to be turned away first, since only the text after the first letter is
    // parsed. "L230" gives 230, and a key whose rest is not a number gives -1.
    if (key.isEmpty() || key.startsWith(QLatin1Char('G')))
        return -1;
    bool ok = false;
    const qint32 id = QStringView(key).mid(1).toInt(&ok);
    return ok ? id : -1;
}

LocationTree BuildLocationTree(DEVanto &db, int groupId, int personId, qint32 activityId,
                               qint32 selLocId)
{
    const QString actSpecific = QStringLiteral("G_ACT_SPECIFIC");
    const QString frequent = QStringLiteral("G_FREQUENT");
    const QString other = QStringLiteral("G_OTHER");
    const auto Blue = LocationNode::Colour::Blue;
    const auto Grey = LocationNode::Colour::Grey;

    LocationTree tree;
    // Activity 160 gets a general heading in place of one built from its name. The groups start
    // out grey and stay so unless a child is found for them below.
    tree.nodes = {
        {QStringLiteral("X1"), LocationTreeTexts::tr("Home"), QString(), true, Blue},
        {QStringLiteral("X100"), LocationTreeTexts::tr("Non-specific location"), QString(), true,
         Blue},
        {QStringLiteral("X101"), LocationTreeTexts::tr("I don't know"), QString(), true, Blue},
        {actSpecific,
         activityId == 160
             ? LocationTreeTexts::tr("Activity Specific Locations")
             : LocationTreeTexts::tr("Locations for ") + ActivityFullName(activityId, false),
         QString(), true, Grey},
        {frequent, LocationTreeTexts::tr("Frequently Visited Locations"), QString(), true, Grey},
        {other, LocationTreeTexts::tr("Other Locations"), QString(), true, Grey},
    };

    Connection &conn = db.ConnectionVanto();
    Statement typicalSt(conn, QStringLiteral("SELECT Location_ID FROM User_Act_Loc WHERE "
                                             "Group_ID = ? AND Person_ID = ? AND Activity_ID = ?"));
    typicalSt.bind(1, groupId).bind(2, personId).bind(3, activityId);
    const QSet<qint32> typical = ids(typicalSt);
    Statement frequentSt(conn, QStringLiteral("SELECT Location_ID FROM Groups_Locations WHERE "
                                              "Group_ID = ?"));
    frequentSt.bind(1, groupId);
    const QSet<qint32> frequentIds = ids(frequentSt);

    Recordset &locations = db.command(QStringLiteral("Locations"));
    // This recordset is shared, so its new query also applies to whoever else uses the Locations
    // command afterwards.
    db.ReopenCommand(locations,
                     QStringLiteral("Select * from Locations where Location_Owner_Group <= 0 "
                                    "or Location_Owner_Group is null or Location_Owner_Group = ") +
                         QString::number(groupId) + QStringLiteral(" order by Location_Id"));
    QVector<LocationNode> children;
    for (locations.moveFirst(); !locations.isEOF(); locations.moveNext()) {
        const qint32 id = NullToLong(locations.value(QStringLiteral("Location_Id")), 0);
        // The order of the tests sets the priority. A place that is both typical for the activity
        // and frequent for the household appears once, under the activity's group.
        const QString group = typical.contains(id)       ? actSpecific
                              : frequentIds.contains(id) ? frequent
                                                         : other;
        children.append(
            {QStringLiteral("L") + QString::number(id),
             NullToStr(locations.value(QStringLiteral("Location_Description")), QString()), group,
             false, LocationNode::Colour::Default});
    }
    // The loop leaves the shared recordset past its last row; this puts it back on the first, if
    // there is one.
    if (locations.recordCount() > 0)
        locations.moveFirst();
    // The query delivers rows by Location_Id, and the stable sort keeps that order for places with
    // identical texts.
    std::stable_sort(
        children.begin(), children.end(),
        [](const LocationNode &a, const LocationNode &b) { return textBefore(a.text, b.text); });
    // Each group's children follow it; a group that got one turns black.
    QVector<LocationNode> nodes;
    // The root is taken by copy because its colour may change before it is appended. The three
    // fixed choices match no child's parentKey and so keep their blue.
    for (LocationNode root : tree.nodes) {
        QVector<LocationNode> mine;
        for (const LocationNode &c : children) {
            if (c.parentKey == root.key)
                mine.append(c);
        }
        if (!mine.isEmpty())
            root.colour = LocationNode::Colour::Black;
        nodes.append(root);
        nodes += mine;
    }
    tree.nodes = nodes;

    // Any place other than 101 is looked up by its "L" key, so 230 selects "L230". If the tree has
    // no such node, the selection stays empty.
    if (selLocId != 101) {
        const QString key = QStringLiteral("L") + QString::number(selLocId);
        if (tree.find(key))
            tree.selectedKey = key;
    } else if (tree.childCount(actSpecific) == 0) {
        tree.selectedKey = QStringLiteral("X1");
        tree.expandedKey = QStringLiteral("X1");
        // The group is known to have no children here, so removing its root leaves no orphaned
        // nodes.
        tree.nodes.removeIf([&](const LocationNode &n) { return n.key == actSpecific; });
    } else {
        // The find cannot fail, because childCount was not 0. Children are already sorted, so the
        // hit is the first typical place by text.
        const auto first =
            std::find_if(tree.nodes.begin(), tree.nodes.end(),
                         [&](const LocationNode &n) { return n.parentKey == actSpecific; });
        tree.selectedKey = first->key;
        tree.expandedKey = actSpecific;
    }
    return tree;
}

} // namespace vanto
