/*
 * Fills a flat tree with the activities one member can choose from and ticks those stored as
 * typical for that member. A first query supplies the choices: rows whose owner columns are 0 or
 * less, or match the given group and person. A second query supplies the member's stored
 * activities, and each one ticks its node, found by id. The choices have to be in the tree before
 * the ticks are applied, since a stored activity without a node gets one added.
 */
#include "ActivityList.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/ActivityNames.h"
#include "util/Prompter.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace vanto {

namespace {

// Setting a check state is what makes Qt draw the box; the flag alone only lets the user change
// it. Id 12 gets the key "A12".
QTreeWidgetItem *addNode(QTreeWidget &tree, qint32 id, const QString &text)
{
    auto *node = new QTreeWidgetItem(&tree, {text});
    node->setData(0, Qt::UserRole, id);
    node->setData(0, Qt::UserRole + 1, QStringLiteral("A") + QString::number(id));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

} // namespace

// Looks at top-level nodes only, which is enough because the fill never nests them.
QTreeWidgetItem *findActivityNode(QTreeWidget &tree, qint32 activityId)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->data(0, Qt::UserRole).toInt() == activityId)
            return tree.topLevelItem(i);
    return nullptr;
}

void fillInterviewActivityList(QTreeWidget &tree, int g, int p)
{
    tree.hide();
    tree.clear();
    DEVanto &db = DEVanto::instance();
    const QString gs = QString::number(g);
    const QString ps = QString::number(p);
    auto a = db.OpenQuery(QStringLiteral("Select * from activities Where (Owner_Group <= 0 or "
                                         "Owner_Group = ") +
                          gs + QStringLiteral(") And (Owner_Person <= 0 or Owner_Person = ") + ps +
                          QStringLiteral(") Order by Abstraction_Level, Parent_Id, "
                                         "Activity_Description"));
    auto b =
        db.OpenQuery(QStringLiteral("Select user_activities.* from user_activities, "
                                    "Activities where (user_activities.Activity_Id = "
                                    "Activities.Activity_Id)  And user_activities.Group_Id = ") +
                     gs + QStringLiteral(" And user_activities.person_id = ") + ps);
    // An empty table is only reported; the code goes on, so the tree is still shown again at the
    // end.
    if (a->isEOF()) {
        msgBox(QCoreApplication::translate("frmDialogInterview",
                                           "Activity Table is Empty.  Please report the probelm."),
               MsgButtons::Ok, MsgIcon::Warning,
               QCoreApplication::translate("frmDialogInterview", "Error"));
    }
    // Rows arrive sorted by level, then parent, so siblings are adjacent and the name is looked up
    // once per run: parents 4, 4, 4, 7 cost two lookups.
    qint32 lastParent = -1;
    QString parentName;
    for (; !a->isEOF(); a->moveNext()) {
        if (NullToLong(a->value(QStringLiteral("Abstraction_Level")), 0) == 1)
            continue;
        const qint32 parent = NullToLong(a->value(QStringLiteral("Parent_ID")), 0);
        if (parent != lastParent) {
            parentName = ActivityFullName(parent, false);
            lastParent = parent;
        }
        addNode(tree, NullToLong(a->value(QStringLiteral("Activity_ID")), 0),
                QStringLiteral("[ ") + parentName + QStringLiteral(" ]    ") +
                    NullToStr(a->value(QStringLiteral("Activity_Description"))));
    }
    for (; !b->isEOF(); b->moveNext()) {
        const qint32 id = NullToLong(b->value(QStringLiteral("Activity_ID")), 0);
        QTreeWidgetItem *node = findActivityNode(tree, id);
        // Reached for a stored activity the first loop left out, such as one with
        // Abstraction_Level 1. Its text carries no bracketed parent name.
        if (!node) {
            auto act = db.OpenActivity(id);
            node = addNode(tree, id,
                           act->isEOF()
                               ? QString()
                               : NullToStr(act->value(QStringLiteral("Activity_Description"))));
        }
        node->setCheckState(0, Qt::Checked);
    }
    tree.show();
}

} // namespace vanto
