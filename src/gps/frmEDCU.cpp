/*
 * Shows the current household's account and vehicles and lets the user correct the account fields
 * and each vehicle's EDCU_ID. After the question in ChangeEdcuInfo, load fills the text fields
 * from Groups and an in-memory model from Vehicles, and edits stay in these controls until
 * Command1 runs save. save checks every row first and then updates both tables inside one
 * transaction. The headings, the SELECT in load and EdcuColumn all rely on the same column order.
 */
#include "frmEDCU.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vanto {

namespace {

// The grid's headings, in words.
const char *const VehicleColumns[] = {QT_TRANSLATE_NOOP("vanto::frmEDCU", "Vehicle"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Household"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Vehicle type"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Make"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Model"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Year"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "Seats"),
                                      QT_TRANSLATE_NOOP("vanto::frmEDCU", "EDCU ID")};

// An emptied field is passed on as an invalid QVariant instead of an empty string. Blanks do not
// count as empty and are kept as typed.
QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

frmEDCU::frmEDCU(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEDCU"));
    setWindowTitle(tr("EDCU Info"));
    resize(620, 460);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    txtTARNUserID = new QLineEdit(this);
    txtTARNUserID->setObjectName(QStringLiteral("txtTARNUserID"));
    txtTARNPassword = new QLineEdit(this);
    txtTARNPassword->setObjectName(QStringLiteral("txtTARNPassword"));
    txtTARNPassword->setEchoMode(QLineEdit::Password);
    m_vehicles = new QStandardItemModel(this);
    DataGridVehicles = new QTableView(this);
    DataGridVehicles->setObjectName(QStringLiteral("DataGridVehicles"));
    DataGridVehicles->setModel(m_vehicles);
    DataGridVehicles->setSelectionBehavior(QAbstractItemView::SelectItems);
    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(tr("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto *form = new QFormLayout;
    form->addRow(tr("EDCU User ID"), txtTARNUserID);
    form->addRow(tr("EDCU Password"), txtTARNPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 2);
    layout->addLayout(form);
    layout->addWidget(DataGridVehicles, 3);
    layout->addLayout(buttons);

    // The dialog closes only after a successful save; otherwise it stays open with the entries
    // still in place to be corrected.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmEDCU::instructions()
{
    const QString nl = QStringLiteral("\r\n");
    return tr("1. If you are sure this information is correct, please do not change it.") + nl +
           tr("2. You cannot change vehicle information here.") + nl +
           tr("3. Please change 'EDCU ID' in the table if you are sure it is associated with a "
              "wrong car or it is a wrong number.") +
           nl +
           tr("4. Please change 'EDCU User ID' or 'EDCU Password' if you are sure they are not "
              "correct.") +
           nl + tr("5. Clike the 'Ok' button to confirm your change.") + nl +
           tr("6. Clike the 'Cancel' button to cancel your change.");
}

void frmEDCU::load()
{
    Text1->setPlainText(instructions());
    Connection &conn = DEVanto::instance().ConnectionVanto();
    const qint16 group = household().CurrentGroupId;
    Statement g(conn, QStringLiteral("SELECT TARN_UserID, TARN_Password FROM Groups WHERE "
                                     "Group_ID = ?"));
    g.bind(1, group);
    // Without a row for the household the two fields keep what they held, which is nothing in a
    // new dialog.
    if (g.step()) {
        txtTARNUserID->setText(g.raw(0).toString());
        txtTARNPassword->setText(g.raw(1).toString());
    }
    // clear also removes the header labels, so the headings have to be set again after it.
    m_vehicles->clear();
    QStringList heads;
    // QT_TRANSLATE_NOOP only marks the words for translation; the lookup happens here, under the
    // class name given as their context.
    for (const char *c : VehicleColumns)
        heads << tr(c);
    m_vehicles->setHorizontalHeaderLabels(heads);
    // The order of the fields is the order of the grid: save reads Vehicle_ID back from column 0
    // and EDCU_ID from EdcuColumn, which is 7.
    Statement v(conn, QStringLiteral("SELECT Vehicle_ID, Group_ID, Vehicle_Type_ID, Make, Model, "
                                     "Manufacture_Year, Seats, EDCU_ID FROM Vehicles WHERE "
                                     "Group_ID = ? ORDER BY rowid"));
    v.bind(1, group);
    while (v.step()) {
        QList<QStandardItem *> row;
        for (int c = 0; c < 8; ++c) {
            // Null is shown as an empty cell, and save turns an empty cell back into an invalid
            // QVariant, so a unit that was never entered does not become 0.
            auto *item = new QStandardItem(v.raw(c).isNull() ? QString() : v.raw(c).toString());
            // Only the unit number may be corrected here.
            if (c != EdcuColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            row << item;
        }
        // The model takes ownership of the items.
        m_vehicles->appendRow(row);
    }
    DataGridVehicles->resizeColumnsToContents();
}

// Returns true only after the commit. All rows are checked before the transaction opens, so one
// bad number keeps the account fields from being written too.
bool frmEDCU::save()
{
    // A cell still being edited counts.
    DataGridVehicles->setCurrentIndex(QModelIndex());
    QList<QPair<qint32, QVariant>> units;
    for (int r = 0; r < m_vehicles->rowCount(); ++r) {
        const qint32 vehicle = m_vehicles->item(r, 0)->text().toInt();
        const QString text = m_vehicles->item(r, EdcuColumn)->text().trimmed();
        bool ok = true;
        const qint32 unit = text.toInt(&ok);
        // toInt also fails on an empty text, which is allowed here, hence the separate test. " 42
        // " passes once trimmed and so does 0, while "12a", "-5" and "3000000000", too large for
        // 32 bits, are refused.
        if (!text.isEmpty() && (!ok || unit < 0)) {
            msgBox(tr("The EDCU ID of vehicle %1 must be a whole number.").arg(vehicle),
                   MsgButtons::Ok, MsgIcon::Warning);
            return false;
        }
        units.append({vehicle, text.isEmpty() ? QVariant() : QVariant(unit)});
    }
    try {
        Connection &conn = DEVanto::instance().ConnectionVanto();
        const qint16 group = household().CurrentGroupId;
        // Both updates belong to this transaction, and commit is reached only when none of them
        // has thrown.
        Transaction tx(conn);
        Statement g(conn, QStringLiteral("UPDATE Groups SET TARN_UserID = ?, TARN_Password = ? "
                                         "WHERE Group_ID = ?"));
        // The account texts are stored as typed, without the trimming that the unit numbers get.
        g.bind(1, textOrNull(txtTARNUserID->text()))
            .bind(2, textOrNull(txtTARNPassword->text()))
            .bind(3, group)
            .run();
        Statement v(conn, QStringLiteral("UPDATE Vehicles SET EDCU_ID = ? WHERE Vehicle_ID = ? "
                                         "AND Group_ID = ?"));
        // One prepared statement serves all vehicles. SQLite does not accept new bindings on a
        // statement that has been run until it is reset, so reset comes first in each round.
        for (const auto &[vehicle, unit] : units) {
            v.reset();
            // The household is part of the condition, so a vehicle number can only change a row of
            // this group.
            v.bind(1, unit).bind(2, vehicle).bind(3, group).run();
        }
        tx.commit();
    } catch (const SqliteError &e) {
        // Only SqliteError is turned into a message here; other exceptions go on to the caller.
        msgBox(tr("The EDCU information could not be saved: %1").arg(e.message()), MsgButtons::Ok,
               MsgIcon::Warning);
        return false;
    }
    return true;
}

void ChangeEdcuInfo(QWidget *parent)
{
    // Any answer but Yes returns before the dialog exists, so no account data is read.
    if (msgBox(QCoreApplication::translate("Gps", "Are you sure you want to view or change EDCU "
                                                  "information?"),
               MsgButtons::YesNo, MsgIcon::Question,
               QCoreApplication::translate("Gps", "VANTO! Prompt")) != MsgAnswer::Yes)
        return;
    frmEDCU dialog(parent);
    dialog.load();
    // The result is not needed, because OK has already saved from inside the dialog.
    ShowModal(dialog);
}

} // namespace vanto
