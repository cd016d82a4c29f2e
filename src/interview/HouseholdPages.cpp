#include "HouseholdPages.h"

#include "InterviewSeams.h"
#include "LookupCombo.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "entry/PromptNewLocation.h"
#include "shell/Help.h"
#include "shell/WidgetNames.h"
#include "util/Prompter.h"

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

namespace {

QLabel *heading(const QString &text)
{
    auto *l = new QLabel(text);
    setBold(l, 12);
    setTextColor(l, labelBlue());
    return l;
}

QLabel *wrapped(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

QTableWidget *grid(const char *name, const QStringList &headers)
{
    auto *t = named(new QTableWidget(0, int(headers.size())), name);
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem *item(const QVariant &v, bool editable)
{
    auto *it = new QTableWidgetItem(v.isNull() ? QString() : v.toString());
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

qint32 selectedId(const QTableWidget *t)
{
    const int row = t->currentRow();
    if (row < 0 || !t->item(row, 0))
        return -1;
    return t->item(row, 0)->data(Qt::UserRole).toInt();
}

} // namespace

void showSaveError(const QString &title, const QString &description)
{
    msgBox(description, MsgButtons::Ok, MsgIcon::Warning, title);
    msgBox(QCoreApplication::translate(
               "frmDialogInterview",
               "If you do not want to answer some questions (or they do not apply to you), please "
               "select 'Undisclosed/NA'. Otherwise, please fill out the boxes properly."),
           MsgButtons::Ok, MsgIcon::Information);
}

QPushButton *helpButton(QWidget *page, const char *name, int contextId)
{
    auto *b =
        named(new QPushButton(QCoreApplication::translate("frmDialogInterview", "Help")), name);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, page, [contextId] { ShowHelpTopic(contextId); });
    return b;
}

// ---------------------------------------------------------------- page 0

HouseholdInfoPage::HouseholdInfoPage(QWidget *parent) : QWidget(parent)
{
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
    ag->addWidget(wrapped(tr("Click within each box and type in your address.")), 3, 0, 1, 4);

    auto *lists = new QGridLayout;
    const QList<QPair<QString, QComboBox *>> rows = {
        {tr("Do you own or rent the house?"), DataCombo6},
        {tr("What's the type of your house?"), DataCombo7},
        {tr("How long have you stayed at the current residence?"), DataCombo8},
        {tr("What's your annual household income?"), DataCombo5}};
    for (int i = 0; i < rows.size(); ++i) {
        lists->addWidget(new QLabel(rows[i].first), i, 0);
        lists->addWidget(rows[i].second, i, 1);
    }
    lists->setColumnStretch(1, 1);

    auto *dont = wrapped(
        tr("Don't type in the following boxes, click on the triangle to select your answers"));
    setTextColor(dont, darkRed());
    auto *option = wrapped(
        tr("You have the option of not answering these questions. If you don't feel comfortable "
           "answering any of them or they do not apply to you, please select Undisclosed/NA."));

    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(tr("Household Information:")));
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
    const QVariantMap g = InterviewStore::readGroup(DEVanto::instance(), groupId);
    Text1->setText(NullToStr(g.value(QStringLiteral("Street_Num"))));
    Text2->setText(NullToStr(g.value(QStringLiteral("City"))));
    TextHomeState->setText(NullToStr(g.value(QStringLiteral("State"))));
    Text8->setText(NullToStr(g.value(QStringLiteral("Zip"))));
    setLookupValue(DataCombo6, g.value(QStringLiteral("Home_Ownership_ID")));
    setLookupValue(DataCombo7, g.value(QStringLiteral("Home_Type_ID")));
    setLookupValue(DataCombo8, g.value(QStringLiteral("Years_Residence_ID")));
    setLookupValue(DataCombo5, g.value(QStringLiteral("Income_ID")));
    m_loaded = fields();
}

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

bool HouseholdInfoPage::save()
{
    const QVariantMap now = fields();
    if (now == m_loaded)
        return true;
    try {
        InterviewStore::storeGroup(DEVanto::instance(), m_groupId, now, true);
    } catch (const std::exception &e) {
        showSaveError(tr("Depart"), QString::fromUtf8(e.what()));
        return false;
    }
    m_loaded = now;
    return true;
}

// ---------------------------------------------------------------- page 1

CommonLocationsPage::CommonLocationsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCommonLocations"));
    DataGrid1 = grid("DataGrid1", {tr("Location Description"), tr("City")});
    DataGridFreqLocations = grid("DataGridFreqLocations", {tr("Frequently Visited Location")});
    for (QTableWidget *t : {DataGrid1, DataGridFreqLocations})
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    v->addWidget(heading(tr("Frequently Visited Locations:")));
    v->addWidget(wrapped(
        tr("1. Please review the list of locations on the left. If there is one that you and your "
           "family visit at least once per month, click on this location then click on the "
           "right-arrow button to move it to the list on the right.")));
    auto *home = wrapped(tr("2. Be sure to move  (Home)  to your Frequent Locations !!!"));
    setTextColor(home, strongRed());
    v->addWidget(home);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(tr("Locations in the area")), 0, 0);
    g->addWidget(new QLabel(tr("Frequent Locations")), 0, 2);
    g->addWidget(DataGrid1, 1, 0);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(CommandCopyLocation);
    arrows->addWidget(CommandRemoveLocation);
    arrows->addStretch();
    g->addLayout(arrows, 1, 1);
    g->addWidget(DataGridFreqLocations, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(2, 2);
    v->addLayout(g, 1);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(tr("3. If you don't see a location here, click this button -->")));
    h->addWidget(CommandEditLocation);
    h->addStretch();
    h->addWidget(helpButton(this, "CommandHelpLocations", 770));
    v->addLayout(h);
}

void CommonLocationsPage::load(int groupId)
{
    m_groupId = groupId;
    DataGrid1->setRowCount(0);
    auto rs = DEVanto::instance().OpenQuery(
        QStringLiteral("Select Location_ID, Location_Description, Location_City from Locations "
                       "where Location_Owner_Group = ") +
        QString::number(groupId) +
        QStringLiteral(" or Location_Owner_Group <= 0 or Location_Owner_Group is Null"));
    for (; !rs->isEOF(); rs->moveNext()) {
        const int row = DataGrid1->rowCount();
        DataGrid1->insertRow(row);
        auto *desc = item(rs->value(1), false);
        desc->setData(Qt::UserRole, NullToLong(rs->value(0), 0));
        DataGrid1->setItem(row, 0, desc);
        DataGrid1->setItem(row, 1, item(rs->value(2), false));
    }
    if (DataGrid1->rowCount() > 0)
        DataGrid1->setCurrentCell(0, 0);
    refreshFrequent();
}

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
        auto *desc = item(rs->value(1), false);
        desc->setData(Qt::UserRole, NullToLong(rs->value(0), 0));
        DataGridFreqLocations->setItem(row, 0, desc);
    }
    if (DataGridFreqLocations->rowCount() > 0)
        DataGridFreqLocations->setCurrentCell(0, 0);
}

void CommonLocationsPage::AddFrequentLocation()
{
    if (DataGrid1->rowCount() == 0) {
        msgBox(tr("Master location list is empty.  Please add locations to this list first."),
               MsgButtons::Ok, MsgIcon::Information, tr("Copy Location Message"));
        return;
    }
    const qint32 id = selectedId(DataGrid1);
    const auto result =
        id < 0 ? InterviewStore::AddResult::Failed
               : InterviewStore::addFrequentLocation(DEVanto::instance(), m_groupId, id);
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
    const qint32 id = selectedId(DataGridFreqLocations);
    if (DataGridFreqLocations->rowCount() == 0 || id < 0) {
        msgBox(tr("There's nothing to delete..."), MsgButtons::Ok, MsgIcon::Information,
               tr("Nothing to Delete"));
        return;
    }
    InterviewStore::removeFrequentLocation(DEVanto::instance(), m_groupId, id);
    RebindFrequentLocationGrids();
}

void CommonLocationsPage::AddNewLocation()
{
    PromptNewLocationFromInterview(window());
    // The new place is one of the household's own: the area list shows it too.
    load(m_groupId);
    RebindFrequentLocationGrids();
}

// ---------------------------------------------------------------- page 2

namespace {
enum VehicleColumn
{
    ColId,
    ColMake,
    ColModel,
    ColYear,
    ColSeats,
    ColType,
    ColEdcu,
    ColumnCount
};
} // namespace

VehiclesPage::VehiclesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageVehicles"));
    DataGridVehicles =
        grid("DataGridVehicles", {tr("Vehicle Id"), tr("Make"), tr("Model"), tr("Year"),
                                  tr("Seats"), tr("Vehicle Type"), tr("EDCU Id")});
    DataGridVehicles->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DataGridVehicles->horizontalHeader()->setSectionResizeMode(ColType,
                                                               QHeaderView::ResizeToContents);
    CommandAddVehicle = named(new QPushButton(tr("&Add Vehicle")), "CommandAddVehicle");
    CommandDeleteVehicle = named(new QPushButton(tr("&Delete Vehicle")), "CommandDeleteVehicle");
    for (QPushButton *b : {CommandAddVehicle, CommandDeleteVehicle})
        b->setAutoDefault(false);
    connect(CommandAddVehicle, &QPushButton::clicked, this, &VehiclesPage::AddVehicle);
    connect(CommandDeleteVehicle, &QPushButton::clicked, this, &VehiclesPage::DeleteVehicle);
    txtTARNUserID = named(new QLineEdit, "txtTARNUserID");
    txtTARNPassword = named(new QLineEdit, "txtTARNPassword");
    txtTARNPassword->setEchoMode(QLineEdit::Password);

    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(tr("Household Vehicles:")));
    for (const QString &t :
         {tr("Please add the vehicles in your household to the following list: "),
          tr("1.  Click on the [Add Vehicle] button"),
          tr("2.  Click on each box to enter the required information (see example below)"),
          tr("3.  Repeat steps 1 and 2 for each additional vehicle"),
          tr("4.  If you entered a vehicle by mistake, click on the vehicle and click [Delete "
             "Vehicle]"),
          tr("5.  Please input the correct EDCU ID linked with each vehicle if EDCUs were "
             "installed in your vehicles. "),
          tr("6.  Please input the EDCU User ID and EDCU Password if EDCUs were installed.")})
        v->addWidget(wrapped(t));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandAddVehicle);
    buttons->addWidget(CommandDeleteVehicle);
    buttons->addStretch();
    v->addLayout(buttons);
    v->addWidget(DataGridVehicles, 1);
    v->addWidget(new QLabel(tr("Example: Toyota                   Camry                    1988  "
                               "             5             2")));
    auto *req = new QLabel(tr("* Make, Model, and Year of a vehicle are required."));
    setTextColor(req, strongRed());
    v->addWidget(req);
    auto *account = new QHBoxLayout;
    account->addWidget(new QLabel(tr("EDCU User ID")));
    account->addWidget(txtTARNUserID);
    account->addWidget(new QLabel(tr("EDCU Password")));
    account->addWidget(txtTARNPassword);
    account->addStretch();
    account->addWidget(helpButton(this, "CommandHelpVehicles", 760));
    v->addLayout(account);
}

void VehiclesPage::load(int groupId)
{
    m_groupId = groupId;
    fill(InterviewStore::vehicles(DEVanto::instance(), groupId));
    const QVariantMap g = InterviewStore::readGroup(DEVanto::instance(), groupId);
    txtTARNUserID->setText(NullToStr(g.value(QStringLiteral("TARN_UserID"))));
    txtTARNPassword->setText(NullToStr(g.value(QStringLiteral("TARN_Password"))));
}

void VehiclesPage::fill(const QList<InterviewStore::VehicleRow> &rows)
{
    DataGridVehicles->setRowCount(0);
    for (const auto &r : rows) {
        const int row = DataGridVehicles->rowCount();
        DataGridVehicles->insertRow(row);
        auto *id = item(r.vehicleId, false);
        id->setData(Qt::UserRole, r.vehicleId);
        DataGridVehicles->setItem(row, ColId, id);
        auto *type = new QComboBox;
        fillLookup(type, QStringLiteral("Vehicle_Type"), QStringLiteral("Vehicle_Type_Desc"),
                   QStringLiteral("Vehicle_Type_ID"));
        setLookupValue(type, r.typeId);
        DataGridVehicles->setCellWidget(row, ColType, type);
        DataGridVehicles->setItem(row, ColMake, item(r.make, true));
        DataGridVehicles->setItem(row, ColModel, item(r.model, true));
        DataGridVehicles->setItem(row, ColYear, item(r.year, true));
        DataGridVehicles->setItem(row, ColSeats, item(r.seats, true));
        DataGridVehicles->setItem(row, ColEdcu, item(r.edcuId, true));
    }
}

QList<InterviewStore::VehicleRow> VehiclesPage::rows() const
{
    QList<InterviewStore::VehicleRow> out;
    auto cell = [this](int row, int col) {
        const QTableWidgetItem *it = DataGridVehicles->item(row, col);
        return it ? it->text().trimmed() : QString();
    };
    for (int row = 0; row < DataGridVehicles->rowCount(); ++row) {
        InterviewStore::VehicleRow r;
        r.vehicleId = DataGridVehicles->item(row, ColId)->data(Qt::UserRole).toInt();
        if (auto *type = qobject_cast<QComboBox *>(DataGridVehicles->cellWidget(row, ColType)))
            r.typeId = lookupValue(type);
        bool ok = true;
        r.make = textValue(cell(row, ColMake));
        r.model = textValue(cell(row, ColModel));
        r.year = numberValue(cell(row, ColYear), &ok);
        r.seats = numberValue(cell(row, ColSeats), &ok);
        r.edcuId = numberValue(cell(row, ColEdcu), &ok);
        out << r;
    }
    return out;
}

bool VehiclesPage::validate()
{
    const auto all = rows();
    if (all.isEmpty()) {
        if (msgBox(tr("You did not enter any information about your vehicles. Are you sure that") +
                       tr(" you do not have any vehicle or you can not enter this information? "
                          "Click Yes to confirm, No to enter this ") +
                       tr("information again (follow step 1 and 2)."),
                   MsgButtons::YesNo, MsgIcon::Question,
                   tr("Are you sure you have no vehicle?")) != MsgAnswer::Yes)
            return false;
    }
    const int bad = InterviewStore::firstIncompleteVehicle(all);
    if (bad >= 0) {
        DataGridVehicles->setCurrentCell(bad, ColMake);
        msgBox(tr("You did not enter Make, Model or Manufacture_Year of the vehicle. ") +
                   tr("If you want to enter a vehicle, please repeat steps 1 and 2") +
                   tr(" again and make sure you enter all of them."),
               MsgButtons::Ok, MsgIcon::Warning, tr("No Make, Model or Manufacture_Year"));
        return false;
    }
    // A year, seat count or unit number that is not a number cannot be stored.
    auto cell = [this](int row, int col) {
        const QTableWidgetItem *it = DataGridVehicles->item(row, col);
        return it ? it->text() : QString();
    };
    for (int row = 0; row < DataGridVehicles->rowCount(); ++row) {
        for (int col : {ColYear, ColSeats, ColEdcu}) {
            bool ok = true;
            numberValue(cell(row, col), &ok);
            if (!ok) {
                DataGridVehicles->setCurrentCell(row, col);
                showSaveError(tr("Validate"),
                              tr("\"%1\" is not a number.").arg(cell(row, col).trimmed()));
                return false;
            }
        }
    }
    return true;
}

bool VehiclesPage::save()
{
    try {
        InterviewStore::storeVehicles(
            DEVanto::instance(), m_groupId, rows(),
            {{QStringLiteral("TARN_UserID"), textValue(txtTARNUserID->text())},
             {QStringLiteral("TARN_Password"), textValue(txtTARNPassword->text())}});
    } catch (const std::exception &e) {
        showSaveError(tr("Depart"), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void VehiclesPage::AddVehicle()
{
    // What was typed so far stays: the grid is filled again from the file.
    if (!save())
        return;
    const qint32 id = InterviewStore::addVehicle(DEVanto::instance(), m_groupId);
    fill(InterviewStore::vehicles(DEVanto::instance(), m_groupId));
    if (id < 0)
        return;
    for (int row = 0; row < DataGridVehicles->rowCount(); ++row) {
        if (DataGridVehicles->item(row, ColId)->data(Qt::UserRole).toInt() == id) {
            DataGridVehicles->setCurrentCell(row, ColMake);
            DataGridVehicles->setFocus();
        }
    }
}

void VehiclesPage::DeleteVehicle()
{
    const int row = DataGridVehicles->currentRow();
    if (row < 0) {
        msgBox(tr("There is nothing to delete..."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Nothing to delete"));
        return;
    }
    auto remaining = rows();
    const qint32 id = remaining.takeAt(row).vehicleId;
    InterviewStore::deleteVehicle(DEVanto::instance(), m_groupId, id);
    // The other rows keep what was typed in them.
    fill(remaining);
}

} // namespace vanto
