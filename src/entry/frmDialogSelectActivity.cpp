/*
 * Lets the member choose one activity from a tree of categories, by clicking, by keyword search or
 * by adding a new one. load() builds the tree and makes the starting activity current, and exec()
 * calls it if the caller did not. Search and adding just move the tree's current item; Select
 * reads that item, turns its key into an id and accepts the dialog. ActivityId therefore carries
 * the starting choice in and changes only when Select succeeds.
 */
#include "frmDialogSelectActivity.h"

#include "ActivityCatalogue.h"
#include "frmDialogAddActivity.h"

#include "database/DEVanto.h"
#include "schedule/ActivityTree.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/ActivityTreeView.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/WidgetNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vanto {

frmDialogSelectActivity::frmDialogSelectActivity(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogSelectActivity"));
    setHelpTopic(this, 2040);
    setWindowTitle(tr("Select Activity"));

    LabelActivityList = named(new QLabel(tr("Activity List")), "LabelActivityList");
    setBold(LabelActivityList);
    LabelChildren =
        named(new QLabel(tr("For Children, select exclusively from [Only for children]")),
              "LabelChildren");
    LabelChildren->setWordWrap(true);
    setTextColor(LabelChildren, darkRed());

    TreeViewActivity = named(new QTreeWidget, "TreeViewActivity");
    TreeViewActivity->setHeaderHidden(true);
    TreeViewActivity->setRootIsDecorated(true);
    // The steps quote the captions of the buttons created below, such as [Select] and 'Search
    // Activity', so a changed caption needs its step changed too. The loop's count of 6 must match
    // this array.
    const char *steps[] = {
        QT_TR_NOOP("1. The Activity List contains the activities you selected in the Initial "
                   "Interview. You should see a list of categories when the form first shows "
                   "up."),
        QT_TR_NOOP("2. Click on the category (the one with a \"+\" sign in front of it) that "
                   "describes the activity you are trying to enter."),
        QT_TR_NOOP("3. You should now see a list of activities pulled down under the category. "
                   "If you find the name of the activity you want, click on it to highlight it. "
                   "Otherwise, click on  [Other....] under this category. "),
        QT_TR_NOOP("4. Click on the [Select] button to select the highlighted activity and exit "
                   "this form."),
        QT_TR_NOOP("5. Click on the [Add a New Activity] button to add an activity not existing "
                   "in the list."),
        QT_TR_NOOP("6. Enter a keyword of an activity in the following textbox, then click "
                   "'Search Activity' button to search for the activity.")};
    auto *instructions = new QVBoxLayout;
    instructions->setSpacing(8);
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(tr(steps[i]));
        // Object names count from 1 like the printed steps, while LabelSteps counts from 0:
        // LabelStep1 is LabelSteps[0].
        l->setObjectName(QStringLiteral("LabelStep%1").arg(i + 1));
        l->setWordWrap(true);
        LabelSteps.append(l);
        instructions->addWidget(l);
    }

    txtActivity = named(new QLineEdit, "txtActivity");
    cmdSearch = named(new QPushButton(tr("Search Activity")), "cmdSearch");
    cmdSearch->setAutoDefault(false);
    auto *search = new QHBoxLayout;
    search->addWidget(txtActivity, 1);
    search->addWidget(cmdSearch);
    instructions->addLayout(search);
    instructions->addStretch();

    CommandSelect = named(new QPushButton(tr("Select")), "CommandSelect");
    CommandSelect->setDefault(true);
    CommandAddNewActivity =
        named(new QPushButton(tr("Add a New Activity")), "CommandAddNewActivity");
    CommandAddNewActivity->setToolTip(tr("Click to add a new activity"));
    CommandAddNewActivity->setAutoDefault(false);
    CommandCancel = named(new QPushButton(tr("Cancel")), "CommandCancel");
    CommandCancel->setAutoDefault(false);
    CommandHelp_SelAct = named(new QPushButton(tr("Help")), "CommandHelp_SelAct");
    CommandHelp_SelAct->setAutoDefault(false);
    connect(CommandSelect, &QPushButton::clicked, this,
            &frmDialogSelectActivity::CommandSelect_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmDialogSelectActivity::cmdSearch_Click);
    connect(txtActivity, &QLineEdit::returnPressed, this,
            &frmDialogSelectActivity::cmdSearch_Click);
    connect(CommandAddNewActivity, &QPushButton::clicked, this,
            &frmDialogSelectActivity::CommandAddNewActivity_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CommandHelp_SelAct, &QPushButton::clicked, this, [] { ShowHelpTopic(2040); });

    auto *left = new QVBoxLayout;
    left->addWidget(LabelActivityList);
    left->addWidget(LabelChildren);
    left->addWidget(TreeViewActivity, 1);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    // The stretch factors 5 and 4 share the width between tree and instructions. Of the 780
    // pixels, 32 go to margins and 16 to spacing, so the remaining 732 split into roughly 407 and
    // 325.
    top->addLayout(left, 5);
    top->addLayout(instructions, 4);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandSelect);
    buttons->addWidget(CommandAddNewActivity);
    buttons->addStretch();
    buttons->addWidget(CommandCancel);
    buttons->addWidget(CommandHelp_SelAct);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setFixedSize(780, 540);
}

// Asks household() afresh on each call, so the tree follows the group and person current at that
// moment. Do not keep item pointers across a call; look the nodes up again by id.
void frmDialogSelectActivity::fillTree()
{
    const HouseholdContext &h = household();
    FillActivityTree(false, TreeViewActivity, h.CurrentGroupId, h.CurrentPersonId);
}

QTreeWidgetItem *frmDialogSelectActivity::activityNode(qint32 activityId) const
{
    return ActivityTreeNode(TreeViewActivity, activityKey(activityId));
}

// Opens the ancestors but not the item itself, then makes it current and scrolls to it. A null
// item changes nothing, which lets callers pass the result of activityNode directly.
void frmDialogSelectActivity::selectNode(QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    TreeViewActivity->setCurrentItem(item);
    TreeViewActivity->scrollToItem(item);
}

// Falls back to the first category; an empty tree is left without a change.
void frmDialogSelectActivity::selectFirstNode()
{
    if (QTreeWidgetItem *first = TreeViewActivity->topLevelItem(0)) {
        TreeViewActivity->setCurrentItem(first);
        TreeViewActivity->scrollToItem(first);
    }
}

// Loads only if load() has never run. A caller that changes ActivityId for a second showing must
// call load() itself.
int frmDialogSelectActivity::exec()
{
    if (!m_loaded)
        load();
    return QDialog::exec();
}

void frmDialogSelectActivity::load()
{
    m_loaded = true;
    fillTree();
    // Zero or less means there is nothing to preselect: the first category becomes current and is
    // shown collapsed.
    if (ActivityId > 0) {
        // An activity missing from the tree is first added for this member, and the tree is filled
        // again so that a node for it can appear. If there is still none, the first category is
        // selected instead.
        if (!TreeHasNode(TreeViewActivity, activityKey(ActivityId))) {
            const HouseholdContext &h = household();
            DEVanto::instance().AddUserActivity(h.CurrentGroupId, h.CurrentPersonId, ActivityId);
            fillTree();
        }
        if (QTreeWidgetItem *item = activityNode(ActivityId))
            selectNode(item);
        else
            selectFirstNode();
    } else {
        selectFirstNode();
        if (QTreeWidgetItem *first = TreeViewActivity->topLevelItem(0))
            first->setExpanded(false);
    }
}

void frmDialogSelectActivity::CommandSelect_Click()
{
    const QTreeWidgetItem *item = TreeViewActivity->currentItem();
    const QString key = nodeKey(item);
    bool ok = false;
    // Drops the key's one-character prefix and reads the rest as a number: a letter followed by 57
    // gives 57. ok stays false when the rest is not a number.
    const qint64 id = key.mid(1).toLongLong(&ok);
    // The null test must stay ahead of item->parent(). An item without a parent is a top-level
    // category; the group id test also catches a group that sits deeper in the tree.
    if (!item || !item->parent() || !ok || isActivityGroupId(qint32(id))) {
        msgBox(tr("You've selected an 'activity group'.  Please select a specific 'activity'."),
               MsgButtons::Ok, MsgIcon::Information);
        TreeViewActivity->setFocus();
        return;
    }
    // The one place in this class that writes ActivityId, which is why cancelling leaves the
    // caller's value as it was.
    ActivityId = qint32(id);
    accept();
}

void frmDialogSelectActivity::cmdSearch_Click()
{
    const QString text = txtActivity->text().trimmed();
    if (text.isEmpty())
        return;
    const HouseholdContext &h = household();
    QList<QTreeWidgetItem *> found;
    // Hits without a node in this member's tree are dropped, as there would be nothing to
    // highlight. If all of them are dropped, the message is the same as for no hits.
    for (qint32 id :
         SearchActivities(DEVanto::instance(), text, h.CurrentGroupId, h.CurrentPersonId)) {
        if (QTreeWidgetItem *item = activityNode(id))
            found.append(item);
    }
    if (found.isEmpty()) {
        msgBox(tr("No record found. Please try again."), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    selectNode(found.first());
    // Asks before each further hit, so three hits bring at most two questions. Stopping leaves the
    // hit last shown as the current item, ready for Select. The pointers in found need the tree to
    // stay unfilled during this loop.
    for (int i = 1; i < found.size(); ++i) {
        if (msgBox(tr("Search the next record?"), MsgButtons::YesNo, MsgIcon::Question,
                   tr("Search Activity")) != MsgAnswer::Yes)
            break;
        selectNode(found[i]);
    }
}

void frmDialogSelectActivity::CommandAddNewActivity_Click()
{
    frmDialogAddActivity add(this);
    // PersId has to be set before add.load(), as the new activity belongs to that member.
    add.PersId = household().CurrentPersonId;
    add.load();
    ShowModal(add);
    const qint32 added = add.ActId;
    if (added == -1)
        return;
    fillTree();
    // Selecting the first category beforehand gives a defined position if the new id has no node,
    // since selectNode then does nothing. ActivityId is not touched; the member still has to press
    // Select.
    selectFirstNode();
    selectNode(activityNode(added));
}

} // namespace vanto
