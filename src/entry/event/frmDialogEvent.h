#pragma once

#include "TravelPrefill.h"

#include "schedule/HouseholdVehicles.h"
#include "schedule/Schedule.h"

#include <QDialog>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vanto {

class Recordset;

namespace entry {

struct EventValues;
struct SaveDecision;

// What the dialog decided to store: a new event, or the next version of one
// replacing the version in force; then the decision questions to ask about
// it, in turn.
struct EventChange
{
    EventFields values;
    std::optional<EventVersion> replaces;
    QList<int> questions;
    int questionEventId = 0;
    int questionEventSeq = 0;
};

// Activity Information: creates or edits one activity or travel event. It
// stores nothing: it prepares one pending Schedule row (a new event, or a
// copy of the current version numbered one higher) and, once every check of
// OK has passed, closes accepted with change() set; the opener stores it.
class frmDialogEvent : public QDialog
{
    Q_OBJECT
public:
    // rows: the Schedule rows; when editing, their current row is the version
    // being changed.
    explicit frmDialogEvent(Recordset &rows, QWidget *parent = nullptr);
    ~frmDialogEvent() override;

    QString CurrentView;
    QString EventType = QStringLiteral("A");
    qint16 CurDay = 8;
    bool IsNew = false;
    QString EventStatus = QStringLiteral("T");
    // Set by the opener once it stored change().
    bool ScheduleChanged = false;
    qint16 PrevSchedDay = 0;
    qint16 CurSchedDay = 0;
    bool lCmdOKClicked = false;
    // A GPS-recorded trip to prefill the travel from (set before showing).
    std::optional<TravelPrefill> GpsTrip;

    // The first activation: builds the pending row and shows it. Runs once;
    // showing the dialog runs it when the opener has not. False when no
    // pending row could be made (the member was told why).
    bool Activate();

    // What to store once the dialog closed accepted; none when the member
    // changed nothing or cancelled.
    const std::optional<EventChange> &change() const { return m_change; }

    // The buttons' actions.
    void OKButton_Click();
    void CancelButton_Click();
    void CommandSelectActivity_Click();
    void CommandSelectLocations_Click();

    QGroupBox *FrameActivityInfo;
    QGroupBox *FrameTravelInfo;
    QGroupBox *FrameInvolved;
    QGroupBox *FrameActivityTime;
    QGroupBox *FrameActivityDuration;
    QGroupBox *Frame1;
    QGroupBox *Frame5;
    QWidget *PictureVehicle;
    QLineEdit *TextDescription;
    QLineEdit *txtOrigin;
    QLineEdit *txtDestination;
    QComboBox *ComboDay;
    QComboBox *ComboBegHr;
    QComboBox *ComboBegMin;
    QComboBox *ComboEndHr;
    QComboBox *ComboEndMin;
    QComboBox *ComboDurationHr;
    QComboBox *ComboDurationMin;
    QComboBox *ComboTravelHr;
    QComboBox *ComboTravelMin;
    QComboBox *ComboTravelDurationHr;
    QComboBox *ComboTravelDurationMin;
    QComboBox *DataComboTravelMode;
    QComboBox *ComboVehicle;
    QRadioButton *OptionBegAM;
    QRadioButton *OptionBegPM;
    QRadioButton *OptionEndAM;
    QRadioButton *OptionEndPM;
    QRadioButton *OptionTravelAM;
    QRadioButton *OptionTravelPM;
    QRadioButton *OptionTimeKnown;
    QRadioButton *OptionTimeUnknown;
    QLabel *LabelSelectedActivity;
    QLabel *LabelLocationSelected;
    QListWidget *ListInvolved;
    QPushButton *CommandSelectActivity;
    QPushButton *CommandSelectLocations;
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *Help_Button;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildActivityFrame();
    void buildTravelFrame();
    void buildInvolvedFrame();
    void placeSharedControls();
    void nameControls();
    void orderTabs();
    void fillLists();
    void fillVehicleList();
    void fillModeList();
    bool buildPendingRow();
    void showRow();
    void showDuration(const QVariant &minutes, QComboBox *hours, QComboBox *mins);
    void showTimeKnown(bool known);
    void writeBoundTexts();
    void writeControls();
    void refreshActivityLabel();
    void refreshLocationLabel();
    void updateVehicleSelector();
    void prefillFromTrip(const TravelPrefill &trip);
    int selectedMode() const;
    bool householdHasVehicles() const;
    void decideStore(const SaveDecision &decision);
    void finish(bool saved);

    Recordset &m_rows;
    std::unique_ptr<Recordset> m_pending;
    std::optional<EventChange> m_change;
    int m_oldBookmark = -1;
    bool m_firstActivation = true;
    HouseholdVehicles m_vehicles;
    // The questions of the description box and the day box, one pair per
    // layout: the two boxes move to the layout of the event's type.
    QLabel *m_askDescription[2] = {};
    QLabel *m_askDay[2] = {};
};

} // namespace entry
} // namespace vanto
