#pragma once

#include "GpsSeams.h"
#include "util/ElasticWindow.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace vanto {

class Recordset;
class TripColumns;

// "GPS Recorded Trips": the day's recorded trips of the household's
// vehicles, one selected row that is always the result set's current row,
// and the two ways to use it.
class frmDialogShowTrips : public QDialog
{
    Q_OBJECT
public:
    frmDialogShowTrips(Recordset &trips, AddGpsTripCallback addTrip, QWidget *parent = nullptr);

    // Binds the grid and selects the first trip.
    void load();

    QPlainTextEdit *Text2 = nullptr;
    QTableView *DataGrid1 = nullptr;
    QPushButton *cmdAddTrip = nullptr;
    QPushButton *cmdShowTrip = nullptr;
    QPushButton *cmdQuit = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    static QString instructions();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void applyLayout(const QVector<ElasticControl> &controls);
    void selectRow(int row);
    void addTrip();
    void showTrip();

    Recordset &m_trips;
    AddGpsTripCallback m_addTrip;
    TripColumns *m_columns = nullptr;
    // The window keeps its design proportions as it is resized.
    ElasticWindow m_elastic;
    QList<QWidget *> m_scaled;
};

} // namespace vanto
