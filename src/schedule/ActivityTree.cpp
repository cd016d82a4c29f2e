#include "ActivityTree.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "util/Prompter.h"

#include <QCoreApplication>

#include <algorithm>

namespace vanto {

namespace {

// Who may see an activity: shared rows, and the household's and member's own.
const QString ownerCondition = QStringLiteral("(Owner_Group <= 0 or Owner_Group = ?1) "
                                              "And (Owner_Person <= 0 or Owner_Person = ?2) ");

// A whole number of a column that may be Null.
struct Whole
{
    qint64 value = 0;
    bool null = true;

    bool is(qint64 n) const { return !null && value == n; }
};

Whole whole(const QVariant &v)
{
    return v.isNull() ? Whole{} : Whole{v.toLongLong(), false};
}

// One catalogue row as the selection tree needs it. The owner condition and
// the "Other" test are the database's own, so they compare as its queries do.
struct CatalogueRow
{
    qint32 id = 0;
    QString text;
    Whole parent;
    Whole level;
    Whole alwaysChecked;
    bool visible = false;
    bool isOther = false;
};

// The whole catalogue in one read, in id order (the table's key).
QVector<CatalogueRow> readCatalogue(Connection &conn, int groupId, int personId)
{
    Statement st(conn, QStringLiteral("SELECT Activity_ID, Activity_Description, Parent_ID, "
                                      "Abstraction_Level, Always_Checked, ") +
                           ownerCondition +
                           QStringLiteral(", Activity_Description LIKE 'Other%' "
                                          "FROM Activities ORDER BY Activity_ID"));
    st.bind(1, groupId).bind(2, personId);
    QVector<CatalogueRow> rows;
    // A group id (n99) is its category's "Other" entry in any language.
    while (st.step()) {
        const qint32 id = NullToLong(st.raw(0), 0);
        rows.append({id, NullToStr(st.raw(1), QString()), whole(st.raw(2)), whole(st.raw(3)),
                     whole(st.raw(4)), whole(st.raw(5)).value != 0,
                     whole(st.raw(6)).value != 0 || isActivityGroupId(id)});
    }
    return rows;
}

// Levels in the database's order: Null first.
bool levelBefore(const Whole &a, const Whole &b)
{
    if (a.null || b.null)
        return a.null && !b.null;
    return a.value < b.value;
}

// The parent a node hangs under: the wanted one, or the root when it is not
// in the tree (a catalogue whose parent rows are missing).
QString parentOrRoot(const ActivityTree &tree, const QString &wanted)
{
    return tree.has(wanted) ? wanted : QString();
}

void reportEmptyCatalogue()
{
    msgBox(QCoreApplication::translate("ActivityTree",
                                       "Activity Table is Empty.  Please report the probelm."),
           MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("ActivityTree", "Error"));
}

} // namespace

int ActivityTree::indexOf(const QString &key) const
{
    if (!key.startsWith(QLatin1Char('A')))
        return -1;
    bool ok = false;
    const qint64 id = QStringView(key).mid(1).toLongLong(&ok);
    // Only the canonical spelling names a node ("A07" is not "A7").
    if (!ok || QString::number(id) != QStringView(key).mid(1))
        return -1;
    return m_index.value(id, -1);
}

const ActivityNode *ActivityTree::find(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : &m_nodes[i];
}

ActivityNode *ActivityTree::find(const QString &key)
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : &m_nodes[i];
}

bool ActivityTree::add(const ActivityNode &node)
{
    // Nodes are keyed by their tag's canonical key.
    Q_ASSERT(node.key == activityKey(node.tag));
    if (m_index.contains(node.tag))
        return false;
    m_index.insert(node.tag, int(m_nodes.size()));
    m_nodes.append(node);
    return true;
}

void ActivityTree::reserve(qsizetype n)
{
    m_nodes.reserve(n);
    m_index.reserve(n);
}

QString activityKey(qint32 activityId)
{
    return QStringLiteral("A") + QString::number(activityId);
}

bool TreeHasNode(const ActivityTree &tree, const QString &key)
{
    return tree.has(key);
}

bool isActivityGroupId(qint32 activityId)
{
    return (qint64(activityId) + 1) % 100 == 0;
}

namespace {

// The interview's list: every visible activity labelled with its category,
// the member's typical ones ticked.
ActivityTree buildFlat(Connection &conn, int groupId, int personId)
{
    ActivityTree tree;
    Statement a(conn, QStringLiteral("SELECT Activity_ID, Activity_Description, Parent_ID, "
                                     "Abstraction_Level FROM Activities WHERE ") +
                          ownerCondition +
                          QStringLiteral("ORDER BY Abstraction_Level, Parent_ID, "
                                         "Activity_Description"));
    a.bind(1, groupId).bind(2, personId);
    bool anyRow = false;
    bool haveParent = false;
    qint32 lastParent = 0;
    QString parentName;
    while (a.step()) {
        anyRow = true;
        if (whole(a.raw(3)).is(1))
            continue;
        const qint32 id = NullToLong(a.raw(0), 0);
        const qint32 parent = NullToLong(a.raw(2), 0);
        if (!haveParent || parent != lastParent) {
            Statement name(conn, QStringLiteral("SELECT Activity_Description FROM Activities "
                                                "WHERE Activity_ID = ?"));
            name.bind(1, parent);
            parentName = name.step() ? NullToStr(name.raw(0), QString()) : QString();
            lastParent = parent;
            haveParent = true;
        }
        tree.add({activityKey(id),
                  QStringLiteral("[ ") + parentName + QStringLiteral(" ]    ") +
                      NullToStr(a.raw(1), QString()),
                  QString(), id, false, false});
    }
    if (!anyRow)
        reportEmptyCatalogue();

    Statement b(conn, QStringLiteral("SELECT ua.Activity_ID, a.Activity_Description "
                                     "FROM User_Activities ua JOIN Activities a "
                                     "ON a.Activity_ID = ua.Activity_ID "
                                     "WHERE ua.Group_ID = ?1 AND ua.Person_ID = ?2 "
                                     "ORDER BY ua.rowid"));
    b.bind(1, groupId).bind(2, personId);
    while (b.step()) {
        const qint32 id = NullToLong(b.raw(0), 0);
        const QString key = activityKey(id);
        tree.add({key, NullToStr(b.raw(1), QString()), QString(), id, false, false});
        tree.find(key)->checked = true;
    }
    return tree;
}

// The selection dialog's tree: categories with their preselected and typical
// activities in blue, everything else under the category's "Other" entry.
// The catalogue is read once; each category's "Other" entry is found in it.
ActivityTree buildTree(Connection &conn, int groupId, int personId)
{
    ActivityTree tree;
    const QVector<CatalogueRow> rows = readCatalogue(conn, groupId, personId);
    tree.reserve(rows.size() + 16);

    // Every category, and the preselected activities the member may see, by
    // level and then description.
    QVector<const CatalogueRow *> shown;
    for (const CatalogueRow &r : rows) {
        if (r.level.is(1) || (!r.alwaysChecked.null && r.alwaysChecked.value != 0 && r.visible))
            shown.append(&r);
    }
    QHash<const CatalogueRow *, QByteArray> sortText;
    for (const CatalogueRow *r : shown)
        sortText.insert(r, r->text.toUtf8());
    std::stable_sort(shown.begin(), shown.end(), [&](const CatalogueRow *x, const CatalogueRow *y) {
        if (levelBefore(x->level, y->level))
            return true;
        if (levelBefore(y->level, x->level))
            return false;
        return sortText[x] < sortText[y];
    });
    for (const CatalogueRow *r : shown) {
        ActivityNode node{activityKey(r->id), r->text, QString(), r->id, true, false};
        if (!r->level.is(1))
            node.parentKey = parentOrRoot(tree, activityKey(qint32(r->parent.value)));
        tree.add(node);
    }
    if (shown.isEmpty())
        reportEmptyCatalogue();

    // The member's typical activities, shown even when another member owns them.
    QHash<qint32, const CatalogueRow *> byId;
    byId.reserve(rows.size());
    for (const CatalogueRow &r : rows)
        byId.insert(r.id, &r);
    Statement b(conn, QStringLiteral("SELECT Activity_ID FROM User_Activities "
                                     "WHERE Group_ID = ?1 AND Person_ID = ?2 ORDER BY rowid"));
    b.bind(1, groupId).bind(2, personId);
    while (b.step()) {
        const qint32 id = NullToLong(b.raw(0), 0);
        const CatalogueRow *r = byId.value(id);
        // A typical row whose activity left the catalogue has nothing to show.
        if (!r || tree.hasActivity(id))
            continue;
        tree.add({activityKey(id), r->text,
                  parentOrRoot(tree, activityKey(qint32(r->parent.value))), id, true, false});
    }

    // Each category's "Other" entry: the first by id.
    QHash<qint64, qint32> others;
    for (const CatalogueRow &r : rows) {
        if (r.isOther && !r.parent.null && !others.contains(r.parent.value))
            others.insert(r.parent.value, r.id);
    }

    // The rest of the catalogue by level, then id.
    QVector<const CatalogueRow *> rest;
    for (const CatalogueRow &r : rows) {
        if (!r.level.null && !r.level.is(1) && r.alwaysChecked.is(0) && r.visible)
            rest.append(&r);
    }
    std::stable_sort(rest.begin(), rest.end(), [](const CatalogueRow *x, const CatalogueRow *y) {
        return levelBefore(x->level, y->level);
    });
    for (const CatalogueRow *r : rest) {
        if (tree.hasActivity(r->id))
            continue;
        const qint64 parent = r->parent.value;
        const auto other = others.constFind(parent);
        qint64 folder = other == others.constEnd() ? 10 : *other;
        // An "Other" entry that is not (yet) in the tree cannot hold children;
        // its category does instead.
        if (folder == r->id || !tree.hasActivity(folder))
            folder = tree.hasActivity(parent) ? parent : 10;
        tree.add({activityKey(r->id), r->text,
                  tree.hasActivity(folder) ? activityKey(qint32(folder)) : QString(), r->id, false,
                  false});
    }
    return tree;
}

} // namespace

ActivityTree BuildActivityTree(DEVanto &db, bool flat, int groupId, int personId)
{
    return flat ? buildFlat(db.ConnectionVanto(), groupId, personId)
                : buildTree(db.ConnectionVanto(), groupId, personId);
}

} // namespace vanto
