/*
 * Fills the event dialog from one pending Schedule row and reads the controls back into it.
 * Activate() loads the person, mode and vehicle lists, has buildPendingRow() make the row, shows
 * it with showRow() and then lays the defaults of a new trip and any GPS trip over it. That order
 * matters, because each later step selects among entries an earlier one added. The activity and
 * location pickers write to m_pending at once; the other choices stay in the controls until
 * writeBoundTexts() and writeControls() collect them.
 */
#include "EntryPickers.h"
#include "EventSaveRules.h"
#include "frmDialogEvent.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "schedule/ActivityNames.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/ListSelectionWidgets.h"
#include "schedule/views/TimeCombos.h"
#include "util/Prompter.h"
#include "util/WidgetItemSinks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace vanto::entry {

namespace {

// A combo without a selection reads as 0, the same as an entry whose data is 0. Callers that must
// tell the two apart test currentIndex() themselves, as writeControls() does for the vehicle.
int itemData(const QComboBox *c)
{
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// Empty boxes stand for Null, as a bound text box leaves them.
QVariant boxValue(const QLineEdit *box)
{
    return box->text().isEmpty() ? QVariant() : QVariant(box->text());
}

// When no entry carries the data, findData() gives -1 and the combo ends up with no selection
// instead of keeping its former one.
void selectByData(QComboBox *c, int data)
{
    c->setCurrentIndex(c->findData(data));
}

} // namespace

// The function-local static is built on the first call, and every caller shares that one object.
Seam<GpsTripSource> &gpsTripSeam()
{
    static Seam<GpsTripSource> seam;
    return seam;
}

bool frmDialogEvent::Activate()
{
    if (!m_firstActivation)
        return m_pending != nullptr;
    // Cleared before the work starts, so a failed first run is not repeated: later calls only
    // report whether a pending row exists.
    m_firstActivation = false;

    ListItemSink involved(ListInvolved);
    FillMemberList(involved, household().CurrentPersonId);
    // Everyone starts unticked; showRow() then applies the selection stored in the row.
    for (int i = 0; i < ListInvolved->count(); ++i)
        ListInvolved->item(i)->setCheckState(Qt::Unchecked);
    placeSharedControls();
    fillModeList();
    fillVehicleList();

    if (!buildPendingRow())
        return false;

    // Any type other than "A" is handled as travel, here and in showRow() and writeControls().
    const bool trip = EventType != QLatin1String("A");
    FrameActivityInfo->setVisible(!trip);
    FrameTravelInfo->setVisible(trip);
    showRow();
    // The same start as a trip suggested from the member's usual week.
    if (trip && IsNew) {
        // This has to follow showRow(), which has just selected the new row's Mode_Id of 0 and its
        // Null vehicle and would otherwise overwrite these defaults.
        const int mode = newTripMode(m_vehicles);
        selectByData(DataComboTravelMode, mode);
        if (const std::optional<qint32> vehicle = preselectedVehicle(mode, m_vehicles))
            selectByData(ComboVehicle, *vehicle);
    }
    updateVehicleSelector();
    // Applied last so that the recorded trip wins over the defaults chosen above.
    if (GpsTrip)
        prefillFromTrip(*GpsTrip);
    return true;
}

// Sets m_pending to an unsaved row, or returns false and leaves it null. A new event starts at
// sequence 1 with Type "A"; an edit copies the current version and gets Type "M". EventType, which
// tells activity from travel, is a separate field from Type.
bool frmDialogEvent::buildPendingRow()
{
    DEVanto &db = DEVanto::instance();
    if (!m_rows.isOpen())
        m_rows.open();
    const HouseholdContext &h = household();
    if (IsNew) {
        // A negative id means none could be obtained, so the method leaves before any row is
        // begun.
        const qint32 id = RecordIds::newEventId(db, h.CurrentGroupId);
        if (id < 0)
            return false;
        m_pending = m_rows.clone();
        m_pending->addNew();
        const QList<std::pair<const char *, QVariant>> fields{
            {"Group_ID", int(h.CurrentGroupId)},
            {"Person_ID", int(h.CurrentPersonId)},
            {"Event_ID", id},
            {"Event_Sequence", 1},
            {"Current", true},
            {"Week_Beg_Date", h.WeekBeginDate},
            {"Activity_Status", EventStatus},
            {"Vehicle_ID", QVariant()},
            {"Activity_ID", int(h.DefaultActivityId)},
            {"Location_ID", int(h.DefaultLocationId)},
            {"Type", QStringLiteral("A")},
            {"Event_Type", EventType},
            {"Mode_Id", 0},
            {"Day", int(CurDay)},
            {"Know_Act_Time", false},
            {"Travel_Required", false}};
        for (const auto &[name, value] : fields)
            m_pending->setValue(QLatin1String(name), value);
    } else {
        // The rows must stand on the version being edited.
        if (m_rows.isEOF() || m_rows.isBOF()) {
            msgBox(tr("Error: Record not found.  Please Report Error Code 036"));
            return false;
        }
        // Kept so that OKButton_Click() and decideStore() can return to the version being edited
        // even if m_rows has moved since.
        m_oldBookmark = m_rows.bookmark();
        m_pending = db.CopyRecordAsNew(m_rows);
        // A version stored as 3 gives a pending 4; a Null sequence counts as 0 and gives 1.
        m_pending->setValue(QStringLiteral("Event_Sequence"),
                            NullToInt(m_rows.value(QStringLiteral("Event_Sequence")), 0) + 1);
        m_pending->setValue(QStringLiteral("Type"), QStringLiteral("M"));
    }
    return true;
}

void frmDialogEvent::showRow()
{
    Recordset &r = *m_pending;
    const int day = NullToInt(r.value(QStringLiteral("Day")), 8);
    // Days 1 to 7 sit at the index of the same number. Anything else, such as 8 or a Null read as
    // 8, selects index 0, the any-day entry.
    ComboDay->setCurrentIndex(day >= 1 && day <= 7 ? day : 0);

    const bool trip = EventType != QLatin1String("A");
    if (trip) {
        ShowTimeInCombos(r, QStringLiteral("Start"), *ComboTravelHr, *ComboTravelMin,
                         *OptionTravelAM, *OptionTravelPM, true);
        showDuration(r.value(QStringLiteral("Duration")), ComboTravelDurationHr,
                     ComboTravelDurationMin);
        const int vehicle = NullToLong(r.value(QStringLiteral("Vehicle_ID")), 0);
        // A vehicle id missing from the list leaves the combo without a selection. writeControls()
        // then skips Vehicle_ID, so the stored id survives instead of turning into 0.
        selectByData(ComboVehicle, vehicle);
        if (ComboVehicle->currentIndex() < 0 && vehicle == 0)
            ComboVehicle->setCurrentIndex(0);
    } else {
        refreshActivityLabel();
        refreshLocationLabel();
    }
    ShowTimeInCombos(r, QStringLiteral("Start"), *ComboBegHr, *ComboBegMin, *OptionBegAM,
                     *OptionBegPM, true);
    ShowTimeInCombos(r, QStringLiteral("End"), *ComboEndHr, *ComboEndMin, *OptionEndAM,
                     *OptionEndPM, true);
    const bool known = NullToBool(r.value(QStringLiteral("Know_Act_Time")), false);
    OptionTimeKnown->setChecked(known);
    OptionTimeUnknown->setChecked(!known);
    showTimeKnown(known);
    showDuration(r.value(QStringLiteral("Duration")), ComboDurationHr, ComboDurationMin);

    // The stored text is decoded against the entries of ListInvolved, so the list must be filled
    // before this. The row takes back whatever ApplyListSelection() returns.
    const QVector<bool> involved =
        DecodeListSelection(*ListInvolved, r.value(QStringLiteral("Involved_Persons")));
    r.setValue(QStringLiteral("Involved_Persons"),
               ApplyListSelection(*ListInvolved, involved, int(involved.size())));

    TextDescription->setText(NullToStr(r.value(QStringLiteral("Description")), QString()));
    txtOrigin->setText(NullToStr(r.value(QStringLiteral("Origin")), QString()));
    txtDestination->setText(NullToStr(r.value(QStringLiteral("Destination")), QString()));
    selectByData(DataComboTravelMode, NullToLong(r.value(QStringLiteral("Mode_Id")), 0));
}

// Index 0 of both combos stands for no duration and index 1 for zero, hence the + 1 below. For
// example, 98 minutes selects hour index 2 and minute index 38 / 5 + 1 = 8, which is 1 hour 35:
// minutes round down to steps of five.
void frmDialogEvent::showDuration(const QVariant &minutes, QComboBox *hours, QComboBox *mins)
{
    if (minutes.isNull()) {
        hours->setCurrentIndex(0);
        mins->setCurrentIndex(0);
        return;
    }
    // Negative durations count as 0. Hours beyond the list stop at its last entry, while the
    // minutes still show the remainder.
    const int d = qMax(0, NullToInt(minutes, 0));
    hours->setCurrentIndex(qMin(d / 60 + 1, hours->count() - 1));
    mins->setCurrentIndex((d % 60) / 5 + 1);
}

// The Mode_ID goes in as item data, which is what selectByData() searches and selectedMode()
// returns.
void frmDialogEvent::fillModeList()
{
    DataComboTravelMode->clear();
    auto modes = DEVanto::instance().OpenQuery(
        QStringLiteral("Select Mode_ID, Mode_Description from Modes order by Mode_ID"));
    for (; !modes->isEOF(); modes->moveNext())
        DataComboTravelMode->addItem(
            NullToStr(modes->value(QStringLiteral("Mode_Description")), QString()),
            int(NullToLong(modes->value(QStringLiteral("Mode_ID")), 0)));
}

void frmDialogEvent::fillVehicleList()
{
    ComboVehicle->clear();
    // This entry must stay first and keep data 0: showRow() falls back to index 0 for vehicle 0,
    // and OKButton_Click() takes index 0 to mean another vehicle.
    ComboVehicle->addItem(tr("(Other)"), 0);
    m_vehicles =
        readHouseholdVehicles(DEVanto::instance().ConnectionVanto(), household().CurrentGroupId);
    for (const HouseholdVehicles::Listed &v : m_vehicles.listed)
        ComboVehicle->addItem(v.caption, int(v.id));
}

bool frmDialogEvent::householdHasVehicles() const
{
    return m_vehicles.count > 0;
}

int frmDialogEvent::selectedMode() const
{
    return itemData(DataComboTravelMode);
}

// Only the visibility changes. The selection in ComboVehicle stays, and writeControls() reads it
// whether or not the selector is shown.
void frmDialogEvent::updateVehicleSelector()
{
    PictureVehicle->setVisible(asksForVehicle(selectedMode()) && householdHasVehicles());
}

void frmDialogEvent::refreshActivityLabel()
{
    LabelSelectedActivity->setText(
        ActivityFullName(NullToLong(m_pending->value(QStringLiteral("Activity_ID")), 0), false));
}

void frmDialogEvent::refreshLocationLabel()
{
    // A Null location shows an empty label without a lookup.
    const QVariant id = m_pending->value(QStringLiteral("Location_ID"));
    LabelLocationSelected->setText(
        id.isNull() ? QString() : DEVanto::instance().LocationDescription(NullToLong(id, 0)));
}

void frmDialogEvent::CommandSelectActivity_Click()
{
    const qint32 chosen =
        PickActivity(NullToLong(m_pending->value(QStringLiteral("Activity_ID")), 0), this);
    // The picker's 0 is stored as Null, so the row holds either a real choice or nothing.
    m_pending->setValue(QStringLiteral("Activity_ID"), chosen != 0 ? QVariant(chosen) : QVariant());
    refreshActivityLabel();
}

void frmDialogEvent::CommandSelectLocations_Click()
{
    const qint32 before = NullToLong(m_pending->value(QStringLiteral("Location_ID")), 0);
    // The activity comes from the pending row, so one picked a moment ago already counts here.
    const qint32 chosen =
        PickLocation(before, NullToLong(m_pending->value(QStringLiteral("Activity_ID")), 0), this);
    // Null reads as 0 in before. Writing only on a difference keeps a Null location Null when the
    // picker hands back 0.
    if (chosen != before) {
        m_pending->setValue(QStringLiteral("Location_ID"), chosen);
        refreshLocationLabel();
    }
}

void frmDialogEvent::prefillFromTrip(const TravelPrefill &trip)
{
    selectByData(DataComboTravelMode, trip.ModeId);
    updateVehicleSelector();
    selectByData(ComboVehicle, NullToLong(trip.VehicleId, 0));
    Recordset &r = *m_pending;
    // The time goes through the row because ShowTimeInCombos() reads its value from there. An
    // invalid start stores Null, and the day and duration then stay as showRow() left them.
    r.setValue(QStringLiteral("Start"),
               trip.Start.isValid() ? QVariant(trip.Start.time()) : QVariant());
    ShowTimeInCombos(r, QStringLiteral("Start"), *ComboTravelHr, *ComboTravelMin, *OptionTravelAM,
                     *OptionTravelPM, true);
    if (trip.Start.isValid()) {
        // Qt counts Monday as 1 and Sunday as 7, which matches the indexes showRow() uses for
        // ComboDay; a Thursday trip selects index 4.
        ComboDay->setCurrentIndex(trip.Start.date().dayOfWeek());
        // A negative duration means unknown and leaves the combos alone. Otherwise the mapping is
        // that of showDuration(): 47 minutes selects hour index 1 and minute index 10.
        if (trip.DurationMinutes >= 0) {
            ComboTravelDurationHr->setCurrentIndex(
                qMin(trip.DurationMinutes / 60 + 1, ComboTravelDurationHr->count() - 1));
            ComboTravelDurationMin->setCurrentIndex((trip.DurationMinutes % 60) / 5 + 1);
        }
    }
}

void frmDialogEvent::writeBoundTexts()
{
    m_pending->setValue(QStringLiteral("Description"), boxValue(TextDescription));
    m_pending->setValue(QStringLiteral("Origin"), boxValue(txtOrigin));
    m_pending->setValue(QStringLiteral("Destination"), boxValue(txtDestination));
}

// Stores the fields that belong to the event's type: an activity writes End and Know_Act_Time, a
// trip writes Mode_Id and the vehicle, and both write Start and Duration from their own combos.
// Fields of the other type keep what the pending row already held.
void frmDialogEvent::writeControls()
{
    Recordset &r = *m_pending;
    r.setValue(QStringLiteral("Day"), itemData(ComboDay));
    if (EventType == QLatin1String("A")) {
        StoreTimeFromCombos(r, QStringLiteral("Start"), *ComboBegHr, *ComboBegMin, *OptionBegAM,
                            *OptionBegPM, true, false);
        StoreTimeFromCombos(r, QStringLiteral("End"), *ComboEndHr, *ComboEndMin, *OptionEndAM,
                            *OptionEndPM, true, true);
        r.setValue(QStringLiteral("Know_Act_Time"), OptionTimeKnown->isChecked());
        r.setValue(QStringLiteral("Duration"),
                   itemData(ComboDurationHr) * 60 + itemData(ComboDurationMin));
    } else {
        StoreTimeFromCombos(r, QStringLiteral("Start"), *ComboTravelHr, *ComboTravelMin,
                            *OptionTravelAM, *OptionTravelPM, true, false);
        r.setValue(QStringLiteral("Duration"),
                   itemData(ComboTravelDurationHr) * 60 + itemData(ComboTravelDurationMin));
        r.setValue(QStringLiteral("Mode_Id"), selectedMode());
        if (ComboVehicle->currentIndex() >= 0)
            r.setValue(QStringLiteral("Vehicle_ID"), itemData(ComboVehicle));
    }
    r.setValue(QStringLiteral("Involved_Persons"), EncodeListSelection(*ListInvolved));
}

} // namespace vanto::entry
