#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QVector>
#include <array>

class DailyView;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollBar;
class QToolButton;

namespace vanto {

// The member's weekly calendar: the seven day columns of the survey week and
// the "(Any Day)" column, the tool strip and menus that start every planning
// operation, and the start of each day's finalization.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window's controls; reads nothing and shows nothing.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The load, run once by whoever opens the calendar: the columns of the
    // current member's week, then the check for days to finalize (which may
    // open the daily calendar or end the program with "Too early").
    void Load();
    bool isLoaded() const { return m_loaded; }

    qint16 SelectedDay = -1;
    qint16 AnyDayIndex = 8;
    qint16 MinuteHeight = 8;
    qint16 FinalizeMinuteHeight = 22;
    qint16 ZoomValue = 6;

    // Column i: 1..7 Monday..Sunday, 8 the any-day column; nullptr outside
    // 1..8 and for a column already destroyed.
    DailyView *DailyViews(int i) const;

    // Shows the columns of a week with every day open for planning, without
    // reading the survey file: the example the instruction pages picture.
    void ShowExampleWeek(const QDate &weekBegin);

    void RefreshSchedule();
    void PositionDailyViews();
    void ResetDailyViews(const QDate &weekBegin, bool ignoreConflicts);
    void DestroyControls();
    void CheckDaysToFinalize();
    void SelectDay(int i);
    void FinalizeSelectedDay();
    void AddNewActivity();
    void AddActivity();
    void AddTravel();
    void EditEvent();
    void DeleteSelectedActivity();
    void RepeatSelectedEvent();
    void SplitSelectedEvent();
    void SetZoom(int zoom);
    // Edit / Your Usual Week: the plans suggested from the interview.
    void OfferUsualWeek();
    // File / Exit: asks first; true when the program is ending.
    bool Exit();
    // The status bar's line about sending without asking; empty hides it.
    void ShowSendStatus(const QString &line);

    QWidget *PictureTop;
    QPlainTextEdit *TextSelEventDesc;
    QToolButton *CommandAdd;
    QToolButton *CommandDelete;
    QToolButton *CommandCopy;
    QToolButton *Command2;
    QToolButton *Command1;
    QLabel *Label1;
    QComboBox *ComboZoom;
    QFrame *Picture1;
    QWidget *Picture2;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QLabel *LabelSendStatus;

    QMenu *MenuFile;
    QMenu *MenuEdit;
    QMenu *MenuHelp;
    QAction *MenuSelectPerson;
    QAction *MenuFinalizeSchedule;
    QAction *MenuUpload;
    QAction *MenuExit;
    QAction *MenuEditActivity;
    QAction *MenuAddActivity;
    QAction *MenuAddTravel;
    QAction *MenuDeleteActivity;
    QAction *MenuCopyActivity;
    QAction *MenuUsualWeek;
    QAction *MenuHelpTopics;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolStrip();
    void buildMenus();
    void LoadDayColumns();
    void connectColumn(int i);
    void arrangeCalendarArea();
    void SizeCalendarArea();
    bool hasSelectedEvent() const;
    void addEventOfType(const QString &eventType, const QString &what);
    void refuseWithoutEvent(const QString &title, const QString &text);
    void runDailyCalendarFrom(int day);
    void hideFinalizedDays(const QVector<int> &days);
    // Whether every column is there: false before the build and after the
    // window was closed, when the operations have nothing to work on.
    bool columnsReady() const;
    // Moves the day columns to their places for the current column width.
    void placeColumns();
    // Paints the column of SelectedDay as selected and every other plain.
    void showSelectedDay();
    // The keys of a focused column; true when the key was used.
    bool columnKey(int i, QKeyEvent *key);
    void ensureColumnVisible(int i);
    void popupEditMenuAt(int i);
    int px(int twips) const;
    int twips(int pixels) const;

    QWidget *m_area = nullptr;
    QVector<QPointer<DailyView>> m_columns; // index 0 unused
    std::array<bool, 8> m_takesSpace{};     // day columns shown, index 1..7
    int m_columnWidth = 0;                  // twips, fitted to the area
    int m_canvasWidth = 0;                  // twips
    int m_canvasHeight = 0;                 // twips
    bool m_loaded = false;
    bool m_unloaded = false;
};

} // namespace vanto
