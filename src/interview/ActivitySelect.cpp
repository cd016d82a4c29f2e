// Inner page "Select Activities": the member's typical activities ticked in
// a flat list of the catalogue.
#include "ActivitiesPage.h"

#include "InterviewSeams.h"
#include "InterviewStore.h"
#include "PageParts.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/ActivityTree.h"
#include "schedule/views/ActivityTreeView.h"
#include "util/Prompter.h"
#include "windowkit/WidgetNames.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vanto {

// Only builds the widgets and connects them; the tree stays empty until refillTree runs. The
// returned widget has no parent, so the caller has to take it over; the tree, buttons and labels
// become its children through the grid layout.
QWidget *ActivitiesPage::buildSelectPage()
{
    TreeViewActivity = named(new QTreeWidget, "TreeViewActivity");
    TreeViewActivity->setHeaderHidden(true);
    TreeViewActivity->setRootIsDecorated(false);
    // itemChanged is emitted for changes made by code as well as for the user's clicks. m_filling
    // tells the two apart; without it, filling the tree could run NodeCheck, and so database
    // writes, for nodes nobody clicked.
    connect(TreeViewActivity, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node, int) {
        if (!m_filling)
            NodeCheck(node);
    });
    CommandAddNewActivity =
        named(new QPushButton(tr("Add a New Activity")), "CommandAddNewActivity");
    CommandAddNewActivity->setToolTip(tr("Click to add a new activity"));
    CommandDeleteActivity =
        named(new QPushButton(tr("Delete Added Activity")), "CommandDeleteActivity");
    LabelDeleteActivity =
        named(new QLabel(tr("If you added an activity by mistake, click on the activity then click "
                            "this button.")),
              "LabelDeleteActivity");
    LabelDeleteActivity->setWordWrap(true);
    // The delete button and its label stay hidden until AddNewActivity has had an activity added.
    CommandDeleteActivity->hide();
    LabelDeleteActivity->hide();
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these.
    for (QPushButton *b : {CommandAddNewActivity, CommandDeleteActivity})
        b->setAutoDefault(false);
    connect(CommandAddNewActivity, &QPushButton::clicked, this, &ActivitiesPage::AddNewActivity);
    connect(CommandDeleteActivity, &QPushButton::clicked, this,
            &ActivitiesPage::DeleteAddedActivity);

    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    auto *side = new QVBoxLayout;
    // Adds one paragraph to the side column, so the order of the calls below is the order on
    // screen.
    auto text = [&](const QString &t, bool red = false) {
        auto *l = new QLabel(t);
        l->setWordWrap(true);
        if (red)
            setTextColor(l, strongRed());
        side->addWidget(l);
    };
    text(tr("1. Please check all the activities this person typically does (at least once per "
            "month):"));
    text(tr("2. The activites currently checked are defaults. Please do not uncheck them."));
    text(tr("3. Be sure to review the list all the way to the end and select Work if you are "
            "employed !!!"),
         true);
    text(tr("4. [Only for Children] is for parents to select activities for their children. "
            "Adults should never select anything from this category as his/her own typical "
            "activities."));
    text(tr("5. If an activity you typically do is not in the list, click this button to add "
            "this activity."));
    side->addWidget(CommandAddNewActivity);
    side->addWidget(LabelDeleteActivity);
    side->addWidget(CommandDeleteActivity);
    side->addStretch();
    auto *children = new QLabel(tr("<-- (If this person is under 18 years old, parents please "
                                   "select activities exclusively from [Only for Children])"));
    children->setWordWrap(true);
    setTextColor(children, darkRed());
    side->addWidget(children);
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(helpButton(w, "CommandHelpAct0", 950));
    side->addLayout(h);
    g->addWidget(TreeViewActivity, 0, 0);
    g->addLayout(side, 0, 1);
    // Spare width is shared 3 to 2 between the tree and the instructions.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    return w;
}

// Rebuilds the tree with NodeCheck silenced. m_filling is a plain flag, not a counter: it is false
// on return even if the caller had set it, so a caller that needs it must set it again afterwards.
void ActivitiesPage::refillTree()
{
    m_filling = true;
    FillActivityTree(true, TreeViewActivity, m_groupId, m_personId);
    // An empty tree has no first item and is left without a current one, which DeleteAddedActivity
    // checks for.
    if (TreeViewActivity->topLevelItemCount() > 0)
        TreeViewActivity->setCurrentItem(TreeViewActivity->topLevelItem(0));
    m_filling = false;
}

// Returns before the tree is refilled: the queued call runs from the event loop, after NodeCheck
// has returned. Qt drops it if the page is destroyed first.
void ActivitiesPage::refillTreeLater()
{
    // Not while the tree is still delivering the change of one of its nodes.
    QMetaObject::invokeMethod(this, &ActivitiesPage::refillTree, Qt::QueuedConnection);
}

// Brings the stored activities in line with the tick the node shows. The tick has already changed
// by the time this runs, so each refusal must also correct the tree, either on the node itself or
// by a refill.
void ActivitiesPage::NodeCheck(QTreeWidgetItem *node)
{
    DEVanto &db = DEVanto::instance();
    const qint32 id = nodeTag(node);
    const bool checked = node->checkState(0) == Qt::Checked;
    auto act = db.OpenActivity(id);
    // The tree can still show an activity whose row is gone; the refill brings it up to date.
    if (act->isEOF()) {
        msgBox(tr("Error: This activity has been removed from the table"), MsgButtons::Ok,
               MsgIcon::Warning, tr("Fatal Error"));
        refillTreeLater();
        return;
    }
    // For an always-checked activity nothing is written either way: ticking it returns silently,
    // unticking it is undone.
    if (NullToBool(act->value(QStringLiteral("Always_Checked")))) {
        if (!checked) {
            msgBox(tr("You can not unselect this particular activity. Please just Leave it "
                      "there."),
                   MsgButtons::Ok, MsgIcon::Information, tr("Not Allowed"));
            // Setting the tick emits itemChanged again; the flag keeps that from re-entering
            // NodeCheck.
            m_filling = true;
            node->setCheckState(0, Qt::Checked);
            m_filling = false;
        }
        return;
    }
    if (!checked) {
        if (!InterviewStore::RemoveUserActivity(db, m_groupId, m_personId, id)) {
            msgBox(tr("Cannot Uncheck this activity."), MsgButtons::Ok, MsgIcon::Warning,
                   tr("Cannot Uncheck"));
            refillTreeLater();
        }
        return;
    }
    // An activity the member already has is not added again, so a second NodeCheck on the same
    // ticked node writes nothing.
    if (!InterviewStore::hasUserActivity(db, m_groupId, m_personId, id))
        db.AddUserActivity(m_groupId, m_personId, id);
}

void ActivitiesPage::AddNewActivity()
{
    const qint32 id = AddActivityFromInterview(window(), m_personId);
    // An id of -1 means there is no new activity to show, so the tree and the delete button stay
    // as they are.
    if (id == -1)
        return;
    refillTree();
    QTreeWidgetItem *node = ActivityTreeNode(TreeViewActivity, activityKey(id));
    if (node) {
        // The tick is set silently and NodeCheck is then called directly. That way it runs exactly
        // once, also for a node that was already ticked, which would emit no signal.
        m_filling = true;
        node->setCheckState(0, Qt::Checked);
        m_filling = false;
        TreeViewActivity->setCurrentItem(node);
        NodeCheck(node);
    }
    CommandDeleteActivity->show();
    LabelDeleteActivity->show();
}

// Works on the current node, whether it is ticked or not.
void ActivitiesPage::DeleteAddedActivity()
{
    const QTreeWidgetItem *node = TreeViewActivity->currentItem();
    if (!node)
        return;
    const qint32 id = nodeTag(node);
    DEVanto &db = DEVanto::instance();
    auto act = db.OpenActivity(id);
    if (act->isEOF())
        return;
    // A null owner is read as 0, so household 12 is refused an activity that has no owner just as
    // it is one owned by household 7.
    if (NullToLong(act->value(QStringLiteral("Owner_Group")), 0) != m_groupId) {
        msgBox(tr("You can only delete activities that were created by your household.") +
                   tr("  You may, however, uncheck this activity."),
               MsgButtons::Ok, MsgIcon::Warning, tr("Unable to Delete Activity"));
        return;
    }
    if (!InterviewStore::deleteAddedActivity(db, id)) {
        msgBox(tr("This activity has been used and cannot be deleted."), MsgButtons::Ok,
               MsgIcon::Warning, tr("Error Deleting Activity"));
        return;
    }
    // A direct refill is possible here because this runs from a button click, not from a change
    // the tree is still reporting.
    refillTree();
}

} // namespace vanto
