/*
 * Lets the user edit a household's vehicles in a grid, together with one user id and password for
 * the whole household. load sets the group that the later calls work on and fills the page. fill
 * and rows are the two directions between VehicleRow lists and the grid, and both keep the order,
 * so a list index is also a grid row. Edits stay in the widgets until save passes them to
 * InterviewStore. validate reports what cannot be stored, since rows does not tell its caller
 * about a bad number.
 */
#include "VehiclesPage.h"

#include "GridExampleRow.h"
#include "PageParts.h"

#include "LookupCombo.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "util/Prompter.h"
#include "windowkit/WidgetNames.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vanto {

namespace {
// The values are column indexes and must follow the order of the headers given to pageGrid in the
// constructor. A new column needs an entry at the same position in both, before ColumnCount.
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
        pageGrid("DataGridVehicles", {tr("Vehicle Id"), tr("Make"), tr("Model"), tr("Year"),
                                      tr("Seats"), tr("Vehicle Type"), tr("EDCU Id")});
    // This overload sets every column, so it has to come before the exception for ColType, which
    // would otherwise be overwritten. The type column holds a combo box and gets the width its
    // contents need.
    DataGridVehicles->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DataGridVehicles->horizontalHeader()->setSectionResizeMode(ColType,
                                                               QHeaderView::ResizeToContents);
    CommandAddVehicle = named(new QPushButton(tr("&Add Vehicle")), "CommandAddVehicle");
    CommandDeleteVehicle = named(new QPushButton(tr("&Delete Vehicle")), "CommandDeleteVehicle");
    // Keeps Enter in one of the text fields from adding or deleting a vehicle when the page sits
    // in a dialog.
    for (QPushButton *b : {CommandAddVehicle, CommandDeleteVehicle})
        b->setAutoDefault(false);
    connect(CommandAddVehicle, &QPushButton::clicked, this, &VehiclesPage::AddVehicle);
    connect(CommandDeleteVehicle, &QPushButton::clicked, this, &VehiclesPage::DeleteVehicle);
    txtTARNUserID = named(new QLineEdit, "txtTARNUserID");
    txtTARNPassword = named(new QLineEdit, "txtTARNPassword");
    // Only the display is masked; text() still returns what was typed, and save relies on that.
    txtTARNPassword->setEchoMode(QLineEdit::Password);

    // Being the page's own layout, it makes the page the parent of the widgets added below,
    // including those in the nested rows.
    auto *v = new QVBoxLayout(this);
    v->addWidget(pageHeading(tr("Household Vehicles:")));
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
        v->addWidget(wrappedLabel(t));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandAddVehicle);
    buttons->addWidget(CommandDeleteVehicle);
    buttons->addStretch();
    v->addLayout(buttons);
    // The stretch factor gives the grid the spare height, while the other parts keep their own.
    v->addWidget(DataGridVehicles, 1);
    auto *example =
        new GridExampleRow(DataGridVehicles,
                           tr("Example: Toyota                   Camry                    1988  "
                              "             5             2"),
                           ColMake);
    example->setObjectName(QStringLiteral("LabelVehicleExample"));
    v->addWidget(example);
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

// Replaces whatever is on the page, so edits that were not saved are lost.
void VehiclesPage::load(int groupId)
{
    m_groupId = groupId;
    fill(InterviewStore::vehicles(DEVanto::instance(), groupId));
    // The user id and password belong to the group and not to a vehicle, so they are read apart
    // from the rows.
    const QVariantMap g = InterviewStore::readGroup(DEVanto::instance(), groupId);
    txtTARNUserID->setText(NullToStr(g.value(QStringLiteral("TARN_UserID"))));
    txtTARNPassword->setText(NullToStr(g.value(QStringLiteral("TARN_Password"))));
}

void VehiclesPage::fill(const QList<InterviewStore::VehicleRow> &rows)
{
    // Dropping the rows also deletes their items and combo boxes, so pointers to them must not be
    // kept across a fill.
    DataGridVehicles->setRowCount(0);
    for (const auto &r : rows) {
        const int row = DataGridVehicles->rowCount();
        DataGridVehicles->insertRow(row);
        auto *id = gridItem(r.vehicleId, false);
        // The id is shown as text, but rows and AddVehicle read it back from this role. The cell
        // is read-only, so the user cannot change which vehicle a row stands for.
        id->setData(Qt::UserRole, r.vehicleId);
        DataGridVehicles->setItem(row, ColId, id);
        auto *type = new QComboBox;
        // Each row has a combo box of its own, owned by the table once it is set as cell widget.
        // The choices go in first, so that the stored type can be found among them.
        fillLookup(type, QStringLiteral("Vehicle_Type"), QStringLiteral("Vehicle_Type_Desc"),
                   QStringLiteral("Vehicle_Type_ID"));
        setLookupValue(type, r.typeId);
        DataGridVehicles->setCellWidget(row, ColType, type);
        DataGridVehicles->setItem(row, ColMake, gridItem(r.make, true));
        DataGridVehicles->setItem(row, ColModel, gridItem(r.model, true));
        DataGridVehicles->setItem(row, ColYear, gridItem(r.year, true));
        DataGridVehicles->setItem(row, ColSeats, gridItem(r.seats, true));
        DataGridVehicles->setItem(row, ColEdcu, gridItem(r.edcuId, true));
    }
}

// Turns the grid back into a list, one entry per row from top to bottom. validate and
// DeleteVehicle use positions in this list as grid rows, so no row may be skipped.
QList<InterviewStore::VehicleRow> VehiclesPage::rows() const
{
    QList<InterviewStore::VehicleRow> out;
    auto cell = [this](int row, int col) {
        const QTableWidgetItem *it = DataGridVehicles->item(row, col);
        return it ? it->text().trimmed() : QString();
    };
    for (int row = 0; row < DataGridVehicles->rowCount(); ++row) {
        InterviewStore::VehicleRow r;
        // Needs no null check because fill puts an item in this column for each row it inserts.
        r.vehicleId = DataGridVehicles->item(row, ColId)->data(Qt::UserRole).toInt();
        if (auto *type = qobject_cast<QComboBox *>(DataGridVehicles->cellWidget(row, ColType)))
            r.typeId = lookupValue(type);
        // The conversions need somewhere to report, but the result is not passed on; validate
        // repeats them to find the cell at fault.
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

// Checks in three steps and stops at the first problem, leaving the cursor on the cell concerned
// where there is one. An empty grid is accepted, but only after the user confirms it with Yes.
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
        // The index into the list is also the grid row, so the user lands on the incomplete
        // vehicle.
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
        // Only these columns take typed numbers. Make and model are free text, and the type comes
        // from a combo box.
        for (int col : {ColYear, ColSeats, ColEdcu}) {
            bool ok = true;
            numberValue(cell(row, col), &ok);
            if (!ok) {
                DataGridVehicles->setCurrentCell(row, col);
                // With "19x8" as the year, the box names that text and the general advice follows.
                // This overload leaves the window's write failure flag alone.
                showSaveError(tr("Validate"),
                              tr("\"%1\" is not a number.").arg(cell(row, col).trimmed()));
                return false;
            }
        }
    }
    return true;
}

// Passes the rows and the account fields on in one call, even when the grid is empty. An exception
// becomes a message and false, so callers only need to test the result.
bool VehiclesPage::save()
{
    try {
        InterviewStore::storeVehicles(
            DEVanto::instance(), m_groupId, rows(),
            {{QStringLiteral("TARN_UserID"), textValue(txtTARNUserID->text())},
             {QStringLiteral("TARN_Password"), textValue(txtTARNPassword->text())}});
    } catch (const std::exception &e) {
        // Passing the page lets a write failure be marked on its window, so it is told once there
        // and not at each attempt.
        showSaveError(this, tr("Depart"), e);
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
    // The grid is filled again even when no vehicle was added; the test for a negative id comes
    // afterwards.
    fill(InterviewStore::vehicles(DEVanto::instance(), m_groupId));
    if (id < 0)
        return;
    // Looks the new vehicle up by its id, so the order in which the store returns the rows does
    // not matter. The cursor goes to Make, the first cell to fill in.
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
    // The current row is -1 when the grid is empty or no cell has been chosen.
    if (row < 0) {
        msgBox(tr("There is nothing to delete..."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Nothing to delete"));
        return;
    }
    // Taken before the deletion, so it holds unsaved typing too. With ids 4, 7 and 9 and row 1
    // current, takeAt removes 7 and leaves 4 and 9 to be shown again.
    auto remaining = rows();
    const qint32 id = remaining.takeAt(row).vehicleId;
    // The deletion is passed on at once, while edits in the other rows still wait for save.
    InterviewStore::deleteVehicle(DEVanto::instance(), m_groupId, id);
    // The other rows keep what was typed in them.
    fill(remaining);
}

} // namespace vanto
