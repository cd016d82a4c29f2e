/*
 * Fills a list with the household's members and hands the chosen one back in PersonId and
 * PersonName. The constructor reads the Users rows once and keeps each person_id inside its list
 * entry. The OK button and a double click both run ButtonSelect_Click, which copies the
 * highlighted entry into the two fields before it accepts. A caller runs exec and reads the fields
 * after it returns Accepted.
 */
#include "frmDialogSelectPerson.h"

#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

frmDialogSelectPerson::frmDialogSelectPerson(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogSelectPerson"));
    setHelpTopic(this, 1760);
    setWindowTitle(tr("Select Household Member"));

    Label1 = named(new QLabel(tr("Click on the name of the person who is about to "
                                 "enter data and press OK")),
                   "Label1");
    Label1->setWordWrap(true);
    setBold(Label1);

    ListPersons = named(new QListWidget, "ListPersons");
    QFont listFont = ListPersons->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.15);
    ListPersons->setFont(listFont);
    ListPersons->setSpacing(2);
    ListPersons->setAccessibleName(tr("Household members"));
    ListPersons->setAccessibleDescription(Label1->text());
    // A label's buddy is the widget that its mnemonic would focus, and it ties the instruction to
    // the list for screen readers.
    Label1->setBuddy(ListPersons);
    connect(ListPersons, &QListWidget::itemDoubleClicked, this,
            &frmDialogSelectPerson::ButtonSelect_Click);

    ButtonSelect = named(new QPushButton(tr("OK")), "ButtonSelect");
    ButtonSelect->setDefault(true);
    connect(ButtonSelect, &QPushButton::clicked, this, &frmDialogSelectPerson::ButtonSelect_Click);
    cmd_Help_CurrentMember = named(new QPushButton(tr("Help")), "cmd_Help_CurrentMember");
    // Push buttons in a dialog are auto-default, so Help would take over the Enter key while it
    // has the focus. Switching that off leaves OK as the default button.
    cmd_Help_CurrentMember->setAutoDefault(false);
    connect(cmd_Help_CurrentMember, &QPushButton::clicked, this, [] { ShowHelpTopic(1760); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonSelect);
    buttons->addWidget(cmd_Help_CurrentMember);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(Label1);
    layout->addWidget(ListPersons, 1);
    layout->addLayout(buttons);
    setFixedSize(400, 320);

    // A clone, so the shared Users rows keep their current row.
    auto members = DEVanto::instance().opened(QStringLiteral("Users")).clone();
    for (members->moveFirst(); !members->isEOF(); members->moveNext()) {
        // Passing the list as parent also appends the entry, so no addItem call is needed.
        auto *item = new QListWidgetItem(
            NullToStr(members->value(QStringLiteral("First_Name")), QString()) + QLatin1Char(' ') +
                NullToStr(members->value(QStringLiteral("Last_Name")), QString()),
            ListPersons);
        // The id travels with the entry, so two members with the same name are still told apart
        // and the choice does not depend on the row number.
        item->setData(Qt::UserRole, int(NullToInt(members->value(QStringLiteral("person_id")), 0)));
    }
    // Highlighting the first row lets OK work at once. PersonId itself is not set here: it stays
    // -1 until ChooseSelected runs.
    if (ListPersons->count() > 0)
        ListPersons->setCurrentRow(0);
    else
        PersonId = -1;
}

bool frmDialogSelectPerson::HasMembers() const
{
    return ListPersons->count() > 0;
}

// Without a current entry both fields keep their earlier values.
void frmDialogSelectPerson::ChooseSelected()
{
    const QListWidgetItem *item = ListPersons->currentItem();
    if (!item)
        return;
    // The id is stored as an int and narrowed here, so it has to fit the qint16 range up to 32767.
    PersonId = qint16(item->data(Qt::UserRole).toInt());
    PersonName = item->text();
}

// The check sits in exec, so show or open would still display an empty list. A caller sees the
// same Rejected for an empty household as for a closed dialog.
int frmDialogSelectPerson::exec()
{
    if (!HasMembers())
        return QDialog::Rejected;
    return QDialog::exec();
}

// With no current entry the dialog stays open.
void frmDialogSelectPerson::ButtonSelect_Click()
{
    ChooseSelected();
    if (ListPersons->currentItem())
        accept();
}

} // namespace vanto
