#pragma once

#include "InterviewStore.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vanto {

// Page "Vehicles": the household's vehicles and its GPS unit account.
class VehiclesPage : public QWidget
{
    Q_OBJECT
public:
    explicit VehiclesPage(QWidget *parent = nullptr);
    void load(int groupId);
    bool validate();
    bool save();

    void AddVehicle();
    void DeleteVehicle();

    // The rows as the grid shows them.
    QList<InterviewStore::VehicleRow> rows() const;

    QTableWidget *DataGridVehicles;
    QPushButton *CommandAddVehicle, *CommandDeleteVehicle;
    QLineEdit *txtTARNUserID, *txtTARNPassword;

private:
    void fill(const QList<InterviewStore::VehicleRow> &rows);
    int m_groupId = 0;
};

} // namespace vanto
