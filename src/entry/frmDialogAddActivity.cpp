/*
 * Lets the member add an activity of their own under an existing category. load() fills the
 * category list and must run before the dialog is used; OKButton_Click() checks the title and
 * category and passes them to AddMemberActivity(). The result is left in ActId, where a negative
 * value means nothing was added. PersId is read when OK is pressed, so it must be set by then.
 */
#include "frmDialogAddActivity.h"

#include "ActivityCatalogue.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vanto {

frmDialogAddActivity::frmDialogAddActivity(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogAddActivity"));
    setHelpTopic(this, 1770);
    setWindowTitle(tr("Add an activity not in the list"));

    Label1 = named(new QLabel(tr("1.")), "Label1");
    Label2 = named(new QLabel(tr("Select a category for this new activity:")), "Label2");
    Label3 = named(new QLabel(tr("2.")), "Label3");
    Label4 = named(new QLabel(tr("Title of New activity:")), "Label4");
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        setBold(l);
    ListActGrp = named(new QListWidget, "ListActGrp");
    TextNewActivity = named(new QLineEdit, "TextNewActivity");
    // The limit applies to the typed text, before OKButton_Click() trims it.
    TextNewActivity->setMaxLength(255);

    OKButton = named(new QPushButton(tr("OK")), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(tr("Cancel")), "CancelButton");
    // Without auto-default, Cancel and Help do not take over the Enter key when focused, so Enter
    // keeps pressing OK.
    CancelButton->setAutoDefault(false);
    cmd_Help_AddAct = named(new QPushButton(tr("Help")), "cmd_Help_AddAct");
    cmd_Help_AddAct->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &frmDialogAddActivity::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        ActId = -1;
        reject();
    });
    connect(cmd_Help_AddAct, &QPushButton::clicked, this, [] { ShowHelpTopic(1770); });

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->addWidget(Label1, 0, 0, Qt::AlignTop);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(ListActGrp, 1, 1);
    grid->addWidget(Label3, 2, 0, Qt::AlignTop);
    grid->addWidget(Label4, 2, 1);
    grid->addWidget(TextNewActivity, 3, 1);
    grid->setRowMinimumHeight(2, 28);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(cmd_Help_AddAct);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    setFixedSize(440, 380);
}

// Resets ActId and rebuilds the list, so a dialog used again carries over neither the last result
// nor old categories. The title box is left as it is.
void frmDialogAddActivity::load()
{
    ActId = -1;
    ListActGrp->clear();
    for (const ActivityCategory &c : NewActivityCategories(DEVanto::instance())) {
        auto *item = new QListWidgetItem(c.description, ListActGrp);
        // The id travels with the item because OKButton_Click() needs it and the visible text
        // holds only the description.
        item->setData(Qt::UserRole, c.id);
    }
    if (ListActGrp->count() > 0)
        ListActGrp->setCurrentRow(0);
    else
        reportNoCategories();
}

void frmDialogAddActivity::reportNoCategories()
{
    msgBox(tr("Error 928:  Activity table doesn't contain any groups.") + QStringLiteral("\r\n") +
               tr("Please report this error."),
           MsgButtons::Ok, MsgIcon::Warning);
}

void frmDialogAddActivity::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer sets the focus once control is back in the event loop, after the show
    // handling is done. With the text box as context, the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, TextNewActivity, [this] { TextNewActivity->setFocus(); });
}

void frmDialogAddActivity::OKButton_Click()
{
    // A title of blanks alone counts as missing; the dialog then stays open for another try.
    const QString title = TextNewActivity->text().trimmed();
    if (title.isEmpty()) {
        msgBox(tr("Please enter a title for this activity."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Missing Activity Title"));
        TextNewActivity->setFocus();
        return;
    }
    // There is no current item when the list is empty, so the error from load() is shown again
    // instead of reading a null item.
    const QListWidgetItem *category = ListActGrp->currentItem();
    if (!category) {
        reportNoCategories();
        return;
    }
    ActId = AddMemberActivity(DEVanto::instance(), household().CurrentGroupId, PersId,
                              category->data(Qt::UserRole).toInt(), title);
    // A negative id closes the dialog as rejected, so the opener sees the same result as after
    // Cancel.
    if (ActId >= 0)
        accept();
    else
        reject();
}

} // namespace vanto
