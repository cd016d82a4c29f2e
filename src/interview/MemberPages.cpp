/*
 * Builds two interview pages: the list of household members and the personal details of one of
 * them. Each page is filled by load(), which must run before save() because it sets the ids that
 * the store calls use. The list page remembers the names it loaded and writes back only those
 * changed; adding or deleting a member changes the database and then reads the list again. The
 * details page turns its widgets into a column map in fields(), which save() writes as one update.
 * validate() differs between them: on the list it only checks for members, on the details page it
 * saves first.
 */
#include "MemberPages.h"

#include "InterviewStore.h"
#include "LookupCombo.h"
#include "PageParts.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "util/Prompter.h"
#include "windowkit/WidgetNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vanto {

// ---------------------------------------------------------------- page 3

MembersPage::MembersPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageMembers"));
    // One column is enough, since load() keeps the person id in each item's Qt::UserRole, out of
    // sight.
    DataGridNames = named(new QTableWidget(0, 1), "DataGridNames");
    DataGridNames->setHorizontalHeaderLabels({tr("Name")});
    DataGridNames->horizontalHeader()->setStretchLastSection(true);
    DataGridNames->verticalHeader()->hide();
    DataGridNames->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGridNames->setSelectionMode(QAbstractItemView::SingleSelection);
    CommandAddPerson = named(new QPushButton(tr("Add Person")), "CommandAddPerson");
    CommandDeletePerson = named(new QPushButton(tr("Delete Person")), "CommandDeletePerson");
    // Auto-default buttons in a QDialog can react to Enter, which would add or delete a person
    // while the user is only finishing a name in the grid.
    for (QPushButton *b : {CommandAddPerson, CommandDeletePerson})
        b->setAutoDefault(false);
    connect(CommandAddPerson, &QPushButton::clicked, this, &MembersPage::AddHouseholdMember);
    connect(CommandDeletePerson, &QPushButton::clicked, this, &MembersPage::DeleteHouseholdMember);

    auto *v = new QVBoxLayout(this);
    v->addWidget(pageHeading(tr("Household Members:")));
    for (const QString &t :
         {tr("Please enter the names of your household members (beginning with yourself) to the "
             "following list: "),
          tr("(Note: The first person to run this program should enter the names of all "
             "household members. )"),
          tr("1.  Click on the [Add Person] button"),
          tr("2.  Type in your first name in the small box called \"Enter Name\""),
          tr("3.  Repeat steps 1 and 2 for each remaining household member (if you have           "
             "children, please enter their names as well)"),
          tr("** If you added a person by mistake, click on the name of the person and click the "
             "[Delete Person] button.")})
        v->addWidget(wrappedLabel(t));
    auto *h = new QHBoxLayout;
    auto *gridBox = new QVBoxLayout;
    gridBox->addWidget(new QLabel(tr("Household Members")));
    gridBox->addWidget(DataGridNames);
    // The stretch factors give the grid two parts of the spare width and the empty space on the
    // right one part; the buttons keep their own width.
    h->addLayout(gridBox, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandAddPerson);
    buttons->addWidget(CommandDeletePerson);
    buttons->addStretch();
    h->addLayout(buttons);
    h->addStretch(1);
    v->addLayout(h, 1);
    auto *hb = new QHBoxLayout;
    hb->addStretch();
    hb->addWidget(helpButton(this, "CommandHelpMembers", 940));
    v->addLayout(hb);
}

void MembersPage::load(int groupId)
{
    m_groupId = groupId;
    // Has to be read before the rows are removed, because currentPersonId() takes the id from the
    // grid itself.
    const qint16 keep = currentPersonId();
    DataGridNames->setRowCount(0);
    // m_loaded holds the names as stored in the database. save() compares the grid with it, so it
    // is rebuilt together with the rows.
    m_loaded.clear();
    for (const auto &[id, name] : InterviewStore::members(DEVanto::instance(), groupId)) {
        const int row = DataGridNames->rowCount();
        DataGridNames->insertRow(row);
        auto *it = new QTableWidgetItem(name);
        it->setData(Qt::UserRole, int(id));
        DataGridNames->setItem(row, 0, it);
        m_loaded.insert(id, name);
    }
    // The first row is the fallback. The earlier selection is then restored if that person is
    // still listed; after a deletion selectPerson() finds no match and the first row stays.
    if (DataGridNames->rowCount() > 0)
        DataGridNames->setCurrentCell(0, 0);
    if (keep > 0)
        selectPerson(keep);
}

int MembersPage::memberCount() const
{
    return DataGridNames->rowCount();
}

// Gives -1 when no row is current, for example in an empty list. DeleteHouseholdMember() relies on
// that to see that there is nothing to delete.
qint16 MembersPage::currentPersonId() const
{
    const int row = DataGridNames->currentRow();
    if (row < 0 || !DataGridNames->item(row, 0))
        return -1;
    return qint16(DataGridNames->item(row, 0)->data(Qt::UserRole).toInt());
}

// Reads the text in the grid, so a name edited but not yet saved is already returned in its new
// form.
QString MembersPage::currentName() const
{
    const int row = DataGridNames->currentRow();
    return row < 0 || !DataGridNames->item(row, 0) ? QString()
                                                   : DataGridNames->item(row, 0)->text();
}

// When no row carries the id, the current row is left as it was.
void MembersPage::selectPerson(qint16 personId)
{
    for (int row = 0; row < DataGridNames->rowCount(); ++row)
        if (DataGridNames->item(row, 0)->data(Qt::UserRole).toInt() == personId)
            DataGridNames->setCurrentCell(row, 0);
}

// Asks only for at least one member. Blank names are not looked at here;
// MemberInfoPage::validate() asks for a missing name later.
bool MembersPage::validate()
{
    if (memberCount() == 0) {
        msgBox(tr("Please press the [Add Person] button and add the household members"),
               MsgButtons::Ok, MsgIcon::Warning, tr("Empty Persons List"));
        return false;
    }
    return true;
}

// Writes the changed names in one transaction. If "Ann" was loaded and the grid now says "Anna",
// that row is updated and the others are skipped. A name that was emptied is stored as Null
// through textValue(). On an exception the error is shown and false returned.
bool MembersPage::save()
{
    try {
        DEVanto &db = DEVanto::instance();
        Transaction tx(db.ConnectionVanto());
        for (int row = 0; row < DataGridNames->rowCount(); ++row) {
            const QTableWidgetItem *it = DataGridNames->item(row, 0);
            const qint16 id = qint16(it->data(Qt::UserRole).toInt());
            if (m_loaded.value(id) != it->text())
                InterviewStore::storeMember(
                    db, m_groupId, id, {{QStringLiteral("First_Name"), textValue(it->text())}});
        }
        tx.commit();
    } catch (const std::exception &e) {
        showSaveError(this, tr("Depart"), e);
        return false;
    }
    // The remembered names are brought up to date only after the commit. Doing it in the first
    // loop would make a failed save look finished, and the next attempt would skip those rows.
    for (int row = 0; row < DataGridNames->rowCount(); ++row) {
        const QTableWidgetItem *it = DataGridNames->item(row, 0);
        m_loaded[qint16(it->data(Qt::UserRole).toInt())] = it->text();
    }
    return true;
}

// Saves the grid, asks for a name, stores the new member and reads the list again. If saving fails
// it stops before asking, because the later load() would replace the edited names. An empty reply
// adds nobody and shows a hint.
void MembersPage::AddHouseholdMember()
{
    // A name changed in the grid is kept before the list is read again.
    if (!save())
        return;
    const QString name =
        inputBox(tr("Please enter the first name of the household member:"), tr("Enter Name"));
    if (name.isEmpty()) {
        msgBox(tr("If you want to add another person, please click [Add Person] again"),
               MsgButtons::Ok, MsgIcon::Information);
        load(m_groupId);
        return;
    }
    // Override cursors form a stack, so this call needs exactly one restoreOverrideCursor() on
    // either way out. The error path restores it before the message, so the user does not meet the
    // message with a wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qint16 id = -1;
    try {
        id = InterviewStore::addHouseholdMember(DEVanto::instance(), m_groupId, name);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        showSaveError(this, tr("Add Person"), e);
        load(m_groupId);
        return;
    }
    QApplication::restoreOverrideCursor();
    load(m_groupId);
    // load() has just restored the earlier selection; after a successful add it moves to the first
    // row instead, not to the new person.
    if (id > 0 && DataGridNames->rowCount() > 0)
        DataGridNames->setCurrentCell(0, 0);
}

void MembersPage::DeleteHouseholdMember()
{
    const qint16 id = currentPersonId();
    if (id < 0) {
        msgBox(tr("There is nothing to delete..."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Nothing to delete"));
        return;
    }
    // A refusal because of calendar rows and an exception both leave this false, so they lead to
    // the same message.
    bool deleted = false;
    try {
        deleted = InterviewStore::deleteHouseholdMember(DEVanto::instance(), m_groupId, id);
    } catch (const std::exception &) {
        deleted = false;
    }
    if (!deleted)
        msgBox(tr("This user has dependent records. Cannot delete this user."), MsgButtons::Ok,
               MsgIcon::Warning, tr("Cannot Delete"));
    load(m_groupId);
    // Goes to the first row even after a refused deletion, when load() would have kept the same
    // person selected.
    if (DataGridNames->rowCount() > 0)
        DataGridNames->setCurrentCell(0, 0);
}

// ---------------------------------------------------------------- page 4

namespace {
// Compared with the item data of DataCombo4 instead of its text, so the test does not depend on
// the language of the list.
constexpr int OtherOccupationId = 10;
}

// Creates the widgets, connects the two combos that react to a choice, and then lays everything
// out. The lookup lists stay empty until load() fills them.
MemberInfoPage::MemberInfoPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageMemberInfo"));
    TextMemberName = named(new QLineEdit, "TextMemberName");
    TextMemberName->setReadOnly(true);
    setBold(TextMemberName);
    Combo4 = named(new QComboBox, "Combo4");
    // Shown in the survey's language, stored in English whatever it is, so
    // the analysis reads one set of values.
    for (const char *gender :
         {QT_TR_NOOP("(Undisclosed)"), QT_TR_NOOP("Male"), QT_TR_NOOP("Female")})
        Combo4->addItem(tr(gender), QString::fromLatin1(gender));
    // Gets no list entries here: the combo serves as a typed field, as Combo5 does, and fields()
    // checks that the text is a number.
    Combo3 = named(new QComboBox, "Combo3");
    Combo3->setEditable(true);
    Combo3->setToolTip(tr("Place cursor here and enter your age"));
    Check1 =
        named(new QCheckBox(tr("Check this box if this person is licensed to drive")), "Check1");
    Check1->setToolTip(tr("Click the box to check"));
    DataCombo1 = named(new QComboBox, "DataCombo1");
    DataCombo2 = named(new QComboBox, "DataCombo2");
    DataCombo3 = named(new QComboBox, "DataCombo3");
    Combo5 = named(new QComboBox, "Combo5");
    Combo5->setEditable(true);
    Combo5->setToolTip(tr("Place cursor here and enter the number of hours"));
    DataCombo4 = named(new QComboBox, "DataCombo4");
    DataCombo4->setEditable(true);
    // An editable combo hands typing to its inner line edit, so the filter sits on both objects;
    // eventFilter() accepts either one.
    DataCombo4->installEventFilter(this);
    DataCombo4->lineEdit()->installEventFilter(this);
    // The catalogue's "Other (specify)" row (id 10 in every language) asks
    // for the occupation's own words.
    connect(DataCombo4, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        // Runs for typed text as well as for a choice from the list. Words that match no entry
        // give -1 and raise no message.
        const int at = DataCombo4->findText(t);
        if (at >= 0 && DataCombo4->itemData(at).toInt() == OtherOccupationId)
            msgBox(tr("Please type in your occupation."), MsgButtons::Ok, MsgIcon::Information,
                   tr("VANTO! Initial Interview"));
    });
    DataComboStudentStatus = named(new QComboBox, "DataComboStudentStatus");
    // Filling the list in load() also triggers this slot. The call at the end of load() then sets
    // the state that fits the member.
    connect(DataComboStudentStatus, &QComboBox::currentIndexChanged, this,
            &MemberInfoPage::UpdateStudentInfo);
    DataComboStudentLevel = named(new QComboBox, "DataComboStudentLevel");
    TextSchoolName = named(new QLineEdit, "TextSchoolName");
    TextSchoolCity = named(new QLineEdit, "TextSchoolCity");
    FrameStudentInfo = named(new QGroupBox, "FrameStudentInfo");
    // The three school fields share this group box, so UpdateStudentInfo() can switch them with
    // one setEnabled().
    auto *sg = new QGridLayout(FrameStudentInfo);
    sg->addWidget(new QLabel(tr("Student Level")), 0, 0);
    sg->addWidget(DataComboStudentLevel, 0, 1);
    sg->addWidget(new QLabel(tr("School Name")), 1, 0);
    sg->addWidget(TextSchoolName, 1, 1);
    sg->addWidget(new QLabel(tr("School City")), 2, 0);
    sg->addWidget(TextSchoolCity, 2, 1);

    auto *v = new QVBoxLayout(this);
    v->addWidget(pageHeading(tr("Member Information:")));
    auto *who = new QHBoxLayout;
    who->addWidget(new QLabel(tr("Please enter information about")));
    who->addWidget(TextMemberName);
    auto *parents =
        new QLabel(tr("<-- If this person is under 18 years old, parents please answer these "
                      "questions for him/her."));
    parents->setWordWrap(true);
    setTextColor(parents, darkRed());
    who->addWidget(parents, 1);
    v->addLayout(who);

    auto *g = new QGridLayout;
    int r = 0;
    // Takes r by reference and moves it on, so the order of the calls is the order on screen. The
    // two widgets that span all three columns advance the same counter: Gender takes row 0, Age
    // row 1, Check1 row 2, and the family relation follows in row 3.
    auto row = [&](const QString &label, QWidget *w, const QString &tail = QString()) {
        g->addWidget(new QLabel(label), r, 0);
        g->addWidget(w, r, 1);
        if (!tail.isEmpty())
            g->addWidget(new QLabel(tail), r, 2);
        ++r;
    };
    row(tr("Gender"), Combo4);
    row(tr("Age"), Combo3, tr("(yrs)"));
    g->addWidget(Check1, r++, 0, 1, 3);
    row(tr("Relation to Heads of Household"), DataCombo1);
    row(tr("Highest Education Completed"), DataCombo2);
    row(tr("Employment Status"), DataCombo3);
    row(tr("Hours worked in a typical week"), Combo5, tr("Example:  40"));
    row(tr("Occupation"), DataCombo4);
    row(tr("Is this person a student?"), DataComboStudentStatus);
    g->addWidget(FrameStudentInfo, r++, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addStretch();
    auto *hb = new QHBoxLayout;
    hb->addStretch();
    hb->addWidget(helpButton(this, "CommandHelpMemberInfo", 750));
    v->addLayout(hb);
}

// Fills the answer lists first and then selects the member's values, since setLookupValue() can
// only find an id that is already in its list.
void MemberInfoPage::load(int groupId, qint16 personId)
{
    m_groupId = groupId;
    m_personId = personId;
    fillLookup(DataCombo1, QStringLiteral("Family_Role"), QStringLiteral("Family_Role_Desc"),
               QStringLiteral("Family_Role_ID"));
    fillLookup(DataCombo2, QStringLiteral("Education_Level"),
               QStringLiteral("Education_Level_Desc"), QStringLiteral("Education_Level_ID"));
    fillLookup(DataCombo3, QStringLiteral("Employment_Status"),
               QStringLiteral("Employment_Status_Desc"), QStringLiteral("Employment_Status_ID"));
    fillLookup(DataComboStudentStatus, QStringLiteral("Student_Status"),
               QStringLiteral("Student_Status_Desc"), QStringLiteral("Student_Status_ID"));
    fillLookup(DataComboStudentLevel, QStringLiteral("Student_Level"),
               QStringLiteral("Student_Level_Desc"), QStringLiteral("Student_Level_ID"),
               QStringLiteral(" where ALL_VERSION<>0"));
    {
        // Adding the first entry to an empty combo selects it and changes the text. With signals
        // blocked, filling the list cannot raise the request to type an occupation.
        const QSignalBlocker block(DataCombo4);
        DataCombo4->clear();
        auto rs = DEVanto::instance().OpenQuery(
            QStringLiteral("SELECT Occupation_Desc, Occupation_ID FROM Occupation"));
        for (; !rs->isEOF(); rs->moveNext())
            DataCombo4->addItem(NullToStr(rs->value(0)), rs->value(1).toInt());
    }

    // If there is no such member the map is empty, each value() is then invalid, and the lookup
    // combos end up with nothing chosen.
    const QVariantMap u = InterviewStore::readMember(DEVanto::instance(), groupId, personId);
    TextMemberName->setText(NullToStr(u.value(QStringLiteral("First_Name"))));
    // Searches the item data, which is the English word, not the translated text on screen. A
    // stored value outside the three gives -1 and leaves the combo without a choice.
    Combo4->setCurrentIndex(Combo4->findData(NullToStr(u.value(QStringLiteral("Gender")))));
    Combo3->setEditText(NullToStr(u.value(QStringLiteral("Age"))));
    Check1->setChecked(NullToBool(u.value(QStringLiteral("Licensed_to_Drive"))));
    setLookupValue(DataCombo1, u.value(QStringLiteral("Family_Role_ID")));
    setLookupValue(DataCombo2, u.value(QStringLiteral("Education_Level_ID")));
    setLookupValue(DataCombo3, u.value(QStringLiteral("Employment_Status_ID")));
    Combo5->setEditText(NullToStr(u.value(QStringLiteral("Wkly_Work_Hrs"))));
    {
        // Blocked again, because showing a stored occupation must not ask the user to type one.
        const QSignalBlocker block(DataCombo4);
        const QString occ = NullToStr(u.value(QStringLiteral("Occupation")));
        const int at = DataCombo4->findText(occ);
        DataCombo4->setCurrentIndex(at);
        // Must follow setCurrentIndex(), which empties the edit text when the index is -1. An
        // occupation in the member's own words, say "Beekeeper", is not in the list, so the index
        // is -1 and this line brings the text back.
        DataCombo4->setEditText(occ);
    }
    setLookupValue(DataComboStudentStatus, u.value(QStringLiteral("Student_Status_ID")));
    setLookupValue(DataComboStudentLevel, u.value(QStringLiteral("Student_Level_ID")));
    TextSchoolName->setText(NullToStr(u.value(QStringLiteral("School_Name"))));
    TextSchoolCity->setText(NullToStr(u.value(QStringLiteral("School_City"))));
    // When the index was -1 and stays -1, the combo sends no change signal, so the state of the
    // school fields is set here explicitly.
    UpdateStudentInfo();
}

// Status ids above 2 open the school fields: 3 enables them, while 2 or no choice disables them.
// Disabling does not clear them, and fields() still reads what they hold.
void MemberInfoPage::UpdateStudentInfo()
{
    const QVariant status = lookupValue(DataComboStudentStatus);
    FrameStudentInfo->setEnabled(!status.isNull() && status.toInt() > 2);
}

// Converts both typed numbers before filling the map, so on false the caller's map is unchanged.
// Empty text is accepted and becomes Null.
bool MemberInfoPage::fields(QVariantMap &out) const
{
    bool ageOk = true;
    bool hoursOk = true;
    const QVariant age = numberValue(Combo3->currentText(), &ageOk);
    const QVariant hours = numberValue(Combo5->currentText(), &hoursOk);
    if (!ageOk || !hoursOk) {
        // Shows one entry even if both are wrong, with age first: age "4o" and hours "x" report
        // "4o".
        showSaveError(
            tr("Validate"),
            tr("\"%1\" is not a number.").arg((ageOk ? Combo5 : Combo3)->currentText().trimmed()));
        return false;
    }
    // Each column is listed, also when its value is Null, so an answer the user removed overwrites
    // the stored one. First_Name is not among them; the name is written by validate() and by the
    // list page.
    out = {
        {QStringLiteral("Gender"), Combo4->currentIndex() < 0 ? QVariant() : Combo4->currentData()},
        {QStringLiteral("Age"), age},
        {QStringLiteral("Licensed_to_Drive"), Check1->isChecked()},
        {QStringLiteral("Family_Role_ID"), lookupValue(DataCombo1)},
        {QStringLiteral("Education_Level_ID"), lookupValue(DataCombo2)},
        {QStringLiteral("Employment_Status_ID"), lookupValue(DataCombo3)},
        {QStringLiteral("Wkly_Work_Hrs"), hours},
        {QStringLiteral("Occupation"), textValue(DataCombo4->currentText())},
        {QStringLiteral("Student_Status_ID"), lookupValue(DataComboStudentStatus)},
        {QStringLiteral("Student_Level_ID"), lookupValue(DataComboStudentLevel)},
        {QStringLiteral("School_Name"), textValue(TextSchoolName->text())},
        {QStringLiteral("School_City"), textValue(TextSchoolCity->text())}};
    return true;
}

bool MemberInfoPage::save()
{
    // A negative id means there is no member to store, which counts as success so that it does not
    // hold up the caller.
    if (m_personId < 0)
        return true;
    QVariantMap values;
    if (!fields(values))
        return false;
    try {
        InterviewStore::storeMember(DEVanto::instance(), m_groupId, m_personId, values);
    } catch (const std::exception &e) {
        showSaveError(this, tr("Validate"), e);
        return false;
    }
    return true;
}

// Saves before looking at the name, so the answers are already stored even if the user gives no
// name and the result is false.
bool MemberInfoPage::validate()
{
    if (!save())
        return false;
    if (m_personId < 0 || !TextMemberName->text().isEmpty())
        return true;
    // The name field is read-only, so a missing name can only be supplied through this box. An
    // empty reply fails the check.
    const QString name = inputBox(tr("Please enter this person's name."), tr("Name Missing"));
    if (name.isEmpty())
        return false;
    InterviewStore::storeMember(DEVanto::instance(), m_groupId, m_personId,
                                {{QStringLiteral("First_Name"), name}});
    // Fills the field as well, so the next validate() finds a name and does not ask again.
    TextMemberName->setText(name);
    return true;
}

bool MemberInfoPage::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the occupation list moves on as Tab does.
    if ((watched == DataCombo4 || watched == DataCombo4->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so
        // both are tested.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            // True ends the handling of the key press here, so the combo does not act on Enter as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vanto
