#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vanto {

// "EDCU Info": the household's account on the GPS data server and the GPS
// unit number of each of its vehicles. OK stores both in one transaction;
// Cancel stores nothing.
class frmEDCU : public QDialog
{
    Q_OBJECT
public:
    explicit frmEDCU(QWidget *parent = nullptr);

    // Reads the current household's records.
    void load();

    QPlainTextEdit *Text1 = nullptr;
    QLineEdit *txtTARNUserID = nullptr;
    QLineEdit *txtTARNPassword = nullptr;
    QTableView *DataGridVehicles = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    static QString instructions();
    // The grid's column of the unit number.
    static constexpr int EdcuColumn = 7;

private:
    bool save();
    QStandardItemModel *m_vehicles = nullptr;
};

// The daily calendar's "&Change EDCU Info": asks first, then shows frmEDCU.
void ChangeEdcuInfo(QWidget *parent);

} // namespace vanto
