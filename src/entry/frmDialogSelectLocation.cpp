/*
 * Lets the member choose a location from a tree that is built from the database for the current
 * person and activity. load() sets the instructions, creates one item per node and restores the
 * selection; exec() calls it if the caller has not. Each item carries its node's key, which Select
 * uses to tell categories from places and to get the id for SelLocId. Adding a place rebuilds the
 * whole tree and then highlights the new entry. Callers can tell a cancel by CancelIsClicked.
 */
#include "frmDialogSelectLocation.h"

#include "EntryHooks.h"
#include "LocationTree.h"
#include "PromptNewLocation.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace vanto {

namespace {

// Item data role that holds the node's key in column 0. load() writes it; node() and
// OKButton_Click read it back.
constexpr int KeyRole = Qt::UserRole + 1;

// Default leaves the switch and takes the text colour of the palette, so such nodes follow the
// desktop theme while the other three colours are fixed.
QColor colourOf(LocationNode::Colour c, const QPalette &palette)
{
    switch (c) {
    case LocationNode::Colour::Blue:
        return QColor(0, 0, 255);
    case LocationNode::Colour::Grey:
        return QColor(0x80, 0x80, 0x80);
    case LocationNode::Colour::Black:
        return QColor(0, 0, 0);
    case LocationNode::Colour::Default:
        break;
    }
    return palette.color(QPalette::Text);
}

} // namespace

frmDialogSelectLocation::frmDialogSelectLocation(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogSelectLocation"));
    setHelpTopic(this, IsInterviewRunning() ? 1850 : 1860);
    setWindowTitle(tr("Select Location"));

    LabelLocationList = named(new QLabel(tr("Location List")), "LabelLocationList");
    setBold(LabelLocationList);
    // Label1 and Label4 stay empty here because their wording depends on whether an interview is
    // running; load() fills them in.
    Label1 = named(new QLabel, "Label1");
    Label2 = named(new QLabel(tr("2. If the location is home, select \"Home\".  For activities "
                                 "that do not have a specific location, such as jogging or "
                                 "pleasure driving, select \"Non-specific location\".")),
                   "Label2");
    Label3 = named(
        new QLabel(tr("3. If you cannot find the desired location anywhere in this list, click "
                      "on the [Add a location] button. You will be asked if this location is "
                      "frequently visited.  If Yes, after you come back to this form, the new "
                      "location will be placed under \"Frequently visited locations\". If No, it "
                      "will be under \"Other locations\". ")),
        "Label3");
    Label4 = named(new QLabel, "Label4");
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        l->setWordWrap(true);

    TreeViewLocation = named(new QTreeWidget, "TreeViewLocation");
    TreeViewLocation->setHeaderHidden(true);
    OKButton = named(new QPushButton(tr("Select")), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(tr("Cancel")), "CancelButton");
    CancelButton->setAutoDefault(false);
    CommandEditLocation = named(new QPushButton(tr("Add a location ")), "CommandEditLocation");
    CommandEditLocation->setAutoDefault(false);
    CommandHelp_SelLoc = named(new QPushButton(tr("Help ")), "CommandHelp_SelLoc");
    CommandHelp_SelLoc->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &frmDialogSelectLocation::OKButton_Click);
    // Cancel goes through the overridden reject(), the same path as Esc and the close button, so
    // all three set CancelIsClicked.
    connect(CancelButton, &QPushButton::clicked, this, &frmDialogSelectLocation::reject);
    connect(CommandEditLocation, &QPushButton::clicked, this,
            &frmDialogSelectLocation::CommandEditLocation_Click);
    connect(CommandHelp_SelLoc, &QPushButton::clicked, this,
            [] { ShowHelpTopic(IsInterviewRunning() ? 1850 : 1860); });

    auto *left = new QVBoxLayout;
    left->addWidget(LabelLocationList);
    left->addWidget(TreeViewLocation, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        right->addWidget(l);
    right->addStretch();

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CommandEditLocation);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(CommandHelp_SelLoc);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setFixedSize(760, 500);
}

void frmDialogSelectLocation::reject()
{
    // Set before the base call closes the dialog, so the flag is ready when exec() returns. load()
    // is what clears it again.
    CancelIsClicked = true;
    QDialog::reject();
}

// Loads on first use only. After changing ActivityId or SelLocId for another showing, the caller
// has to call load() to refresh the tree and reset CancelIsClicked.
int frmDialogSelectLocation::exec()
{
    if (!m_loaded)
        load();
    return QDialog::exec();
}

void frmDialogSelectLocation::load()
{
    m_loaded = true;
    CancelIsClicked = false;
    if (IsInterviewRunning()) {
        Label1->setText(tr("1. Double click on 'Other Locations' to pull") +
                        tr(" down more locations in the Halden area. If the location is in the "
                           "list,") +
                        tr(" click on it to highlight then click the [Select] button."));
        Label4->setText(QStringLiteral(" "));
    } else {
        Label1->setText(
            tr("1. If you selected typical locations in the Initial Interview, these locations "
               "are listed under \"Locations for xxx\" (where xxx is the name of the activity). "
               "If you find the location you want, click at it to highlight then click the "
               "[Select] button. Otherwise, click on \"Frequently Visited Locations\" or \"Other "
               "Locations\" to look for it. "));
        Label4->setText(tr("4. If you cannot remember where it is or do not wish to reveal this "
                           "location, select 'I don't know\"."));
    }

    const HouseholdContext &h = household();
    // ActivityId and SelLocId must be set before this point, since they are handed to the tree
    // builder along with the household and person.
    const LocationTree tree = BuildLocationTree(DEVanto::instance(), h.CurrentGroupId,
                                                h.CurrentPersonId, ActivityId, SelLocId);
    // Deletes the old items, so pointers obtained from node() before a load() must not be used
    // afterwards.
    TreeViewLocation->clear();
    QHash<QString, QTreeWidgetItem *> items;
    for (const LocationNode &n : tree.nodes) {
        // A parent has to come before its children in tree.nodes. A node whose parentKey is not in
        // the hash yet ends up at the top level, just like one with an empty parentKey.
        QTreeWidgetItem *parent = n.parentKey.isEmpty() ? nullptr : items.value(n.parentKey);
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeViewLocation);
        item->setText(0, n.text);
        item->setData(0, KeyRole, n.key);
        item->setForeground(0, colourOf(n.colour, TreeViewLocation->palette()));
        if (n.bold) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
        // Should a key occur twice, the hash keeps the later item, whereas node() returns the
        // first one in tree order.
        items.insert(n.key, item);
    }
    // A key without an item yields a null pointer, and nothing is expanded.
    if (QTreeWidgetItem *expanded = items.value(tree.expandedKey))
        expanded->setExpanded(true);
    if (QTreeWidgetItem *selected = items.value(tree.selectedKey)) {
        // Opens each ancestor so that the selected place is visible even when its group is not the
        // one named by expandedKey.
        for (QTreeWidgetItem *p = selected->parent(); p; p = p->parent())
            p->setExpanded(true);
        TreeViewLocation->setCurrentItem(selected);
        TreeViewLocation->scrollToItem(selected);
    } else {
        // Without a match no place is preselected; OKButton_Click handles the case of no current
        // item with a request to highlight one.
        TreeViewLocation->setCurrentItem(nullptr);
    }
}

// Walks the tree from the top, each parent before its children, and compares keys exactly. Returns
// nullptr when no item has the key.
QTreeWidgetItem *frmDialogSelectLocation::node(const QString &key) const
{
    for (QTreeWidgetItemIterator it(TreeViewLocation); *it; ++it) {
        if ((*it)->data(0, KeyRole).toString() == key)
            return *it;
    }
    return nullptr;
}

void frmDialogSelectLocation::OKButton_Click()
{
    const QTreeWidgetItem *item = TreeViewLocation->currentItem();
    if (!item) {
        msgBox(tr("Please highlight a location"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const QString key = item->data(0, KeyRole).toString();
    // Keys that begin with G stand for categories. They are turned away here, before
    // LocationIdOfKey, and the dialog stays open with the focus back in the tree.
    if (key.startsWith(QLatin1Char('G'))) {
        msgBox(tr("You've selected a category.  Please select a specific location."),
               MsgButtons::Ok, MsgIcon::Information);
        TreeViewLocation->setFocus();
        return;
    }
    // Written only once a real place is chosen, so after a cancel or a refused choice SelLocId
    // still holds what the caller passed in.
    SelLocId = LocationIdOfKey(key);
    accept();
}

void frmDialogSelectLocation::CommandEditLocation_Click()
{
    const qint32 added = PromptNewLocation();
    // Runs even when no place was added. The rebuild takes its selection from SelLocId again, so
    // an item merely highlighted before the click does not keep its highlight.
    load();
    // The member came here for the new place: show it chosen in its group.
    if (added <= 0)
        return;
    // Place keys are the letter L and the id, so 57 is looked up as "L57". If there is no such
    // node, the selection made by load() remains. Select must still be pressed to accept the new
    // place.
    if (QTreeWidgetItem *item = node(QStringLiteral("L") + QString::number(added))) {
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        TreeViewLocation->setCurrentItem(item);
        TreeViewLocation->scrollToItem(item);
    }
}

} // namespace vanto
