#pragma once

#include "InterviewStore.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vanto {

// Page "Household Info": the household's address, home and income.
class HouseholdInfoPage : public QWidget
{
    Q_OBJECT
public:
    explicit HouseholdInfoPage(QWidget *parent = nullptr);
    void load(int groupId);
    // Stores the page when it was changed; false when storing failed.
    bool save();

    QLineEdit *Text1, *Text2, *TextHomeState, *Text8;
    QComboBox *DataCombo6, *DataCombo7, *DataCombo8, *DataCombo5;

private:
    QVariantMap fields() const;
    int m_groupId = 0;
    QVariantMap m_loaded;
};

// Page "Common Locations": the household's frequently visited places.
class CommonLocationsPage : public QWidget
{
    Q_OBJECT
public:
    explicit CommonLocationsPage(QWidget *parent = nullptr);
    void load(int groupId);
    void refreshFrequent();

    void AddFrequentLocation();
    void RemoveFrequentLocation();
    void AddNewLocation();

    QTableWidget *DataGrid1, *DataGridFreqLocations;
    QPushButton *CommandCopyLocation, *CommandRemoveLocation, *CommandEditLocation;

private:
    int m_groupId = 0;
};

} // namespace vanto
