/*
 * Two pages that carry a household's data between widgets and the database. The first reads one
 * record on load, keeps a snapshot of what the widgets then hold, and on save stores the fields
 * only if they differ from it. The second has no save step: its buttons act on the stored data at
 * once, and its lists are read from the database again. On both pages load sets the household id
 * the other methods work with, so it has to be called first.
 */
#include "HouseholdPages.h"

#include "PageParts.h"

#include "InterviewSeams.h"
#include "LookupCombo.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "entry/PromptNewLocation.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/WidgetNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vanto {

// ---------------------------------------------------------------- page 0

HouseholdInfoPage::HouseholdInfoPage(QWidget *parent) : QWidget(parent)
{
    // The widgets are created without a parent and get one when a layout below takes them, so each
    // new widget must also be added to a layout.
    setObjectName(QStringLiteral("PageHouseholdInfo"));
    Text1 = named(new QLineEdit, "Text1");
    Text2 = named(new QLineEdit, "Text2");
    TextHomeState = named(new QLineEdit, "TextHomeState");
    Text8 = named(new QLineEdit, "Text8");
    DataCombo6 = named(new QComboBox, "DataCombo6");
    DataCombo7 = named(new QComboBox, "DataCombo7");
    DataCombo8 = named(new QComboBox, "DataCombo8");
    DataCombo5 = named(new QComboBox, "DataCombo5");
    DataCombo6->setToolTip(tr("Click the triangle and selet one from the list"));
    DataCombo7->setToolTip(tr("Click on the triangle and select one from the list"));
    DataCombo5->setToolTip(tr("Click on the triangle and select one from the list"));
    DataCombo8->setToolTip(tr("Click on the triangle and select on from the list"));

    auto *address = new QGroupBox(tr("Please enter your home address"));
    auto *ag = new QGridLayout(address);
    ag->addWidget(new QLabel(tr("Street Address")), 0, 0);
    ag->addWidget(Text1, 0, 1, 1, 3);
    ag->addWidget(new QLabel(tr("City")), 1, 0);
    ag->addWidget(Text2, 1, 1);
    ag->addWidget(new QLabel(tr("State")), 1, 2);
    ag->addWidget(TextHomeState, 1, 3);
    ag->addWidget(new QLabel(tr("Zip")), 2, 0);
    ag->addWidget(Text8, 2, 1);
    ag->addWidget(wrappedLabel(tr("Click within each box and type in your address.")), 3, 0, 1, 4);

    auto *lists = new QGridLayout;
    // The position in this list is the row on screen, so a question is moved or added here,
    // together with its combo box.
    const QList<QPair<QString, QComboBox *>> rows = {
        {tr("Do you own or rent the house?"), DataCombo6},
        {tr("What's the type of your house?"), DataCombo7},
        {tr("How long have you stayed at the current residence?"), DataCombo8},
        {tr("What's your annual household income?"), DataCombo5}};
    for (int i = 0; i < rows.size(); ++i) {
        lists->addWidget(new QLabel(rows[i].first), i, 0);
        lists->addWidget(rows[i].second, i, 1);
    }
    // Only the column of combo boxes grows with the page; the questions keep their width.
    lists->setColumnStretch(1, 1);

    auto *dont = wrappedLabel(
        tr("Don't type in the following boxes, click on the triangle to select your answers"));
    setTextColor(dont, darkRed());
    auto *option = wrappedLabel(
        tr("You have the option of not answering these questions. If you don't feel comfortable "
           "answering any of them or they do not apply to you, please select Undisclosed/NA."));

    auto *v = new QVBoxLayout(this);
    v->addWidget(pageHeading(tr("Household Information:")));
    v->addWidget(new QLabel(tr("Please enter following information about your household:")));
    v->addWidget(address);
    v->addWidget(dont);
    v->addLayout(lists);
    v->addWidget(option);
    v->addStretch();
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(helpButton(this, "CommandHelpHousehold", 720));
    v->addLayout(h);
}

// Fills the four choice lists first and then selects the stored ids in them, since an id can only
// be matched to an entry that is already there.
void HouseholdInfoPage::load(int groupId)
{
    m_groupId = groupId;
    fillLookup(DataCombo6, QStringLiteral("Home_Ownership"), QStringLiteral("Home_Ownership_Desc"),
               QStringLiteral("Home_Ownership_ID"));
    fillLookup(DataCombo7, QStringLiteral("Home_Type"), QStringLiteral("Home_Type_Desc"),
               QStringLiteral("Home_Type_ID"));
    fillLookup(DataCombo8, QStringLiteral("Years_Residence"),
               QStringLiteral("Years_Residence_Desc"), QStringLiteral("Years_Residence_ID"));
    fillLookup(DataCombo5, QStringLiteral("Income"), QStringLiteral("Income_Desc"),
               QStringLiteral("Income_ID"));
    // The map is keyed by column name; value() gives an invalid QVariant for a name that is not in
    // it, which is why the texts go through NullToStr.
    const QVariantMap g = InterviewStore::readGroup(DEVanto::instance(), groupId);
    Text1->setText(NullToStr(g.value(QStringLiteral("Street_Num"))));
    Text2->setText(NullToStr(g.value(QStringLiteral("City"))));
    TextHomeState->setText(NullToStr(g.value(QStringLiteral("State"))));
    Text8->setText(NullToStr(g.value(QStringLiteral("Zip"))));
    setLookupValue(DataCombo6, g.value(QStringLiteral("Home_Ownership_ID")));
    setLookupValue(DataCombo7, g.value(QStringLiteral("Home_Type_ID")));
    setLookupValue(DataCombo8, g.value(QStringLiteral("Years_Residence_ID")));
    setLookupValue(DataCombo5, g.value(QStringLiteral("Income_ID")));
    // The snapshot is taken from the widgets, not from g. Both sides of the comparison in save
    // have then passed through the same conversions, and a difference such as null against empty
    // text does not count as a change by the user.
    m_loaded = fields();
}

// The page's current content by column name, used for the snapshot and for storing. A column added
// here must also be set in load; otherwise the next changed page would hand over the untouched
// widget's value in place of the stored one.
QVariantMap HouseholdInfoPage::fields() const
{
    return {{QStringLiteral("Street_Num"), textValue(Text1->text())},
            {QStringLiteral("City"), textValue(Text2->text())},
            {QStringLiteral("State"), textValue(TextHomeState->text())},
            {QStringLiteral("Zip"), textValue(Text8->text())},
            {QStringLiteral("Home_Ownership_ID"), lookupValue(DataCombo6)},
            {QStringLiteral("Home_Type_ID"), lookupValue(DataCombo7)},
            {QStringLiteral("Years_Residence_ID"), lookupValue(DataCombo8)},
            {QStringLiteral("Income_ID"), lookupValue(DataCombo5)}};
}

// Leaves the database alone when nothing differs from the snapshot, also when a field was changed
// and then changed back. After a change in Zip alone, all eight fields are handed over, not just
// that one.
bool HouseholdInfoPage::save()
{
    const QVariantMap now = fields();
    if (now == m_loaded)
        return true;
    // Only exceptions derived from std::exception become a message and a false result; others pass
    // through to the caller.
    try {
        InterviewStore::storeGroup(DEVanto::instance(), m_groupId, now, true);
    } catch (const std::exception &e) {
        showSaveError(this, tr("Depart"), e);
        // m_loaded keeps its old content here, so the next save sees the difference again and
        // makes another attempt.
        return false;
    }
    // Moved forward only after storing has succeeded, so that a second save without further edits
    // does nothing.
    m_loaded = now;
    return true;
}

// ---------------------------------------------------------------- page 1

CommonLocationsPage::CommonLocationsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCommonLocations"));
    DataGrid1 = pageGrid("DataGrid1", {tr("Location Description"), tr("City")});
    DataGridFreqLocations = pageGrid("DataGridFreqLocations", {tr("Frequently Visited Location")});
    // Both grids only display rows; the lists are changed through the buttons, never by typing
    // into a cell.
    for (QTableWidget *t : {DataGrid1, DataGridFreqLocations})
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The description takes the width that the city column leaves over.
    DataGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    CommandCopyLocation = named(new QPushButton(QStringLiteral("-->")), "CommandCopyLocation");
    CommandCopyLocation->setToolTip(tr("Add selected item to my frequent locations"));
    CommandRemoveLocation = named(new QPushButton(QStringLiteral("<--")), "CommandRemoveLocation");
    CommandRemoveLocation->setToolTip(
        tr("Remove selected item from Frequently Visited Location List"));
    CommandEditLocation =
        named(new QPushButton(tr("Add a location not in the list")), "CommandEditLocation");
    for (QPushButton *b : {CommandCopyLocation, CommandRemoveLocation, CommandEditLocation})
        b->setAutoDefault(false);
    connect(CommandCopyLocation, &QPushButton::clicked, this,
            &CommonLocationsPage::AddFrequentLocation);
    connect(CommandRemoveLocation, &QPushButton::clicked, this,
            &CommonLocationsPage::RemoveFrequentLocation);
    connect(CommandEditLocation, &QPushButton::clicked, this, &CommonLocationsPage::AddNewLocation);

    auto *v = new QVBoxLayout(this);
    v->addWidget(pageHeading(tr("Frequently Visited Locations:")));
    v->addWidget(wrappedLabel(
        tr("1. Please review the list of locations on the left. If there is one that you and your "
           "family visit at least once per month, click on this location then click on the "
           "right-arrow button to move it to the list on the right.")));
    auto *home = wrappedLabel(tr("2. Be sure to move  (Home)  to your Frequent Locations !!!"));
    setTextColor(home, strongRed());
    v->addWidget(home);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(tr("Locations in the area")), 0, 0);
    g->addWidget(new QLabel(tr("Frequent Locations")), 0, 2);
    g->addWidget(DataGrid1, 1, 0);
    auto *arrows = new QVBoxLayout;
    // The stretches above and below keep the two arrow buttons in the middle of the grids' height.
    arrows->addStretch();
    arrows->addWidget(CommandCopyLocation);
    arrows->addWidget(CommandRemoveLocation);
    arrows->addStretch();
    g->addLayout(arrows, 1, 1);
    g->addWidget(DataGridFreqLocations, 1, 2);
    // The middle column with the arrows gets no stretch and keeps its own width, while the two
    // grids share the rest 3 to 2.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(2, 2);
    // The stretch of 1 gives the grids the page's spare height.
    v->addLayout(g, 1);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(tr("3. If you don't see a location here, click this button -->")));
    h->addWidget(CommandEditLocation);
    h->addStretch();
    h->addWidget(helpButton(this, "CommandHelpLocations", 770));
    v->addLayout(h);
}

// Refills both lists and puts each selection back on the first row, so an earlier selection is
// lost.
void CommonLocationsPage::load(int groupId)
{
    m_groupId = groupId;
    DataGrid1->setRowCount(0);
    // Selects the household's own places and the shared ones. For household 12 that means owners
    // 12, 0, -1 and null, but not 7. Null needs its own test because in SQL a comparison with null
    // is not true. Without an ORDER BY, the order of the rows is up to the database.
    auto rs = DEVanto::instance().OpenQuery(
        QStringLiteral("Select Location_ID, Location_Description, Location_City from Locations "
                       "where Location_Owner_Group = ") +
        QString::number(groupId) +
        QStringLiteral(" or Location_Owner_Group <= 0 or Location_Owner_Group is Null"));
    for (; !rs->isEOF(); rs->moveNext()) {
        const int row = DataGrid1->rowCount();
        DataGrid1->insertRow(row);
        auto *desc = gridItem(rs->value(1), false);
        // The id is not shown in a column; it travels with the description cell as user data, and
        // that is what ties a row to its location.
        desc->setData(Qt::UserRole, NullToLong(rs->value(0), 0));
        DataGrid1->setItem(row, 0, desc);
        DataGrid1->setItem(row, 1, gridItem(rs->value(2), false));
    }
    // With a first row selected, the copy button has something to work on at once.
    if (DataGrid1->rowCount() > 0)
        DataGrid1->setCurrentCell(0, 0);
    refreshFrequent();
}

// Reads the right-hand list for the household set by load. The join leaves out a link whose
// location no longer exists, and ordering by the link's rowid, not by name, normally puts a newly
// added place last.
void CommonLocationsPage::refreshFrequent()
{
    DataGridFreqLocations->setRowCount(0);
    auto rs = DEVanto::instance().OpenQuery(
        QStringLiteral("SELECT Groups_Locations.Location_ID, Locations.Location_Description FROM "
                       "Groups_Locations, Locations WHERE (Groups_Locations.Location_ID = "
                       "Locations.Location_ID) And (Groups_Locations.Group_id = ") +
        QString::number(m_groupId) + QStringLiteral(") ORDER BY Groups_Locations.rowid"));
    for (; !rs->isEOF(); rs->moveNext()) {
        const int row = DataGridFreqLocations->rowCount();
        DataGridFreqLocations->insertRow(row);
        auto *desc = gridItem(rs->value(1), false);
        desc->setData(Qt::UserRole, NullToLong(rs->value(0), 0));
        DataGridFreqLocations->setItem(row, 0, desc);
    }
    if (DataGridFreqLocations->rowCount() > 0)
        DataGridFreqLocations->setCurrentCell(0, 0);
}

// Copies the selected area location to the household's list. The area list itself does not change,
// so the same place can be chosen again and is then answered with AlreadyThere.
void CommonLocationsPage::AddFrequentLocation()
{
    if (DataGrid1->rowCount() == 0) {
        msgBox(tr("Master location list is empty.  Please add locations to this list first."),
               MsgButtons::Ok, MsgIcon::Information, tr("Copy Location Message"));
        return;
    }
    const qint32 id = selectedGridId(DataGrid1);
    // A negative id means no usable selection. It is treated as a failure without asking the
    // store, so the user gets the same message as for a failed copy.
    const auto result =
        id < 0 ? InterviewStore::AddResult::Failed
               : InterviewStore::addFrequentLocation(DEVanto::instance(), m_groupId, id);
    // Only Added needs a refresh; the other two results leave the lists as they were and just tell
    // the user.
    switch (result) {
    case InterviewStore::AddResult::AlreadyThere:
        msgBox(tr("This location has already been added to your list."), MsgButtons::Ok,
               MsgIcon::Information, tr("Copy Location Message"));
        break;
    case InterviewStore::AddResult::Failed:
        msgBox(tr("Location cannot be copied.  Please try again."), MsgButtons::Ok,
               MsgIcon::Warning, tr("Error Copying Location"));
        break;
    case InterviewStore::AddResult::Added:
        RebindFrequentLocationGrids();
        break;
    }
}

void CommonLocationsPage::RemoveFrequentLocation()
{
    // The id is fetched before the row count is tested, so selectedGridId is called on an empty
    // grid too.
    const qint32 id = selectedGridId(DataGridFreqLocations);
    // An empty list and a list without a selection get the same message, and nothing is removed.
    if (DataGridFreqLocations->rowCount() == 0 || id < 0) {
        msgBox(tr("There's nothing to delete..."), MsgButtons::Ok, MsgIcon::Information,
               tr("Nothing to Delete"));
        return;
    }
    InterviewStore::removeFrequentLocation(DEVanto::instance(), m_groupId, id);
    RebindFrequentLocationGrids();
}

// Reloads the page whatever the prompt returned. The result only decides whether the frequent
// location grids still have to be rebound here or that has already been done.
void CommonLocationsPage::AddNewLocation()
{
    const bool rebound = PromptNewLocationFromInterview(window());
    // The new place is one of the household's own: the area list shows it too.
    load(m_groupId);
    if (!rebound)
        RebindFrequentLocationGrids();
}

} // namespace vanto
