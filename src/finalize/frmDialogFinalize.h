#pragma once

#include "util/class_Elastic.h"

#include <QDialog>
#include <QVector>

class DailyView;
class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace vanto {

// The daily calendar: the day's planned events (tentative and of no fixed
// day) beside its final schedule, the moves of planned events into the
// final schedule, and the two ways out that store the day as complete or
// as begun.
class frmDialogFinalize : public QDialog
{
    Q_OBJECT
    // Read and cleared by the Activity Information dialog, which reaches the
    // window through the day view it was opened for.
    Q_PROPERTY(bool lAddGPSTrip MEMBER lAddGPSTrip)

public:
    explicit frmDialogFinalize(QWidget *parent = nullptr);
    ~frmDialogFinalize() override;

    // The day of the survey week, 1 = Monday .. 7 = Sunday; set before Load.
    qint16 CurDay = 0;
    // True while the Activity Information dialog adds a GPS trip.
    bool lAddGPSTrip = false;

    // Fills the three views for CurDay, maximizes the window and sets up
    // its proportional resizing.
    void Load();

    DailyView *CurrentDayView() const { return m_current; }
    void MarkCurrentView(DailyView *view);
    void RefreshAllViews();
    // Stores the day's status for the member: "F" complete, "I" begun.
    void SetFinalizeStatus(const QString &status);

    void MoveFromTentative();
    void MoveFromAnyDay();
    void AcceptDay();
    void CloseDay();
    void EditEvent();
    void AddEvent(const QString &eventType);
    void CancelEvent();
    void DeleteSelectedEvent();
    void ShowGpsData();
    void ChangeEdcuInfo();

    QWidget *PictureTop;
    QPlainTextEdit *TextSelEventDesc;
    QToolButton *CommandAdd;
    QToolButton *CommandDelete;
    QLabel *Label2;
    DailyView *DailyViewFinal;
    QLabel *Label3;
    DailyView *DailyViewAnyDay;
    QPlainTextEdit *TextInstFinal;
    QLabel *Label1;
    DailyView *DailyViewToday;
    QToolButton *CommandCopyFromAnyDay;
    QToolButton *CommandCopyFromToday;
    QPushButton *CommandAccept;
    QPushButton *ButtonClose;
    QPushButton *cmdShowTrips;
    QProgressBar *ProgressBar1;
    QStatusBar *StatusBar1;

    QMenuBar *MenuBar;
    QMenu *MenuEdit;
    QMenu *MenuGps;
    QMenu *MenuHelp;
    QAction *MenuEditActivity;
    QAction *MenuAddActivity;
    QAction *MenuAddTravel;
    QAction *MenuDeleteActivity;
    QAction *MenuCopyActivity;
    QAction *MenuSplitActivity;
    QAction *mnuShowGPSData;
    QAction *mnuChangeEDCUInfo;
    QAction *MenuHelpTopicFinal;

public slots:
    // The member leaves only through the two closing buttons.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void connectView(DailyView *view);
    void viewClicked(DailyView *view);
    void showEventDialog(DailyView &view, const QString &eventType);
    void rescale();
    void applyLayout(const QVector<ElasticControl> &controls);
    int dpi() const;

    QWidget *m_area = nullptr;
    QVector<QWidget *> m_scaled; // in the order of the design layout
    DailyView *m_current = nullptr;
    class_Elastic m_elastic;
    bool m_loaded = false;
};

namespace finalize {
// Opens the daily calendar of day 1..7 modally with owner as its parent;
// what the weekly calendar runs for each day it finalizes.
void ShowDailyCalendar(int curDay, QWidget *owner);
} // namespace finalize

} // namespace vanto
