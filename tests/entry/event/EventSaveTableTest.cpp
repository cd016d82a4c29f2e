/*
 * Checks what one press of OK does in the Activity Information dialog, as a table of cases run by
 * a single parameterized test. Each case may seed event 5/1 in Schedule, then opens the dialog on
 * it or on a new event, makes the member's choices and presses OK. The test then compares the
 * boxes shown, whether the dialog closed, the Schedule rows and the questions asked. Answers and
 * selections are scripted before the dialog opens. The edit cases build their stored rows from two
 * templates, changing single values with a helper.
 */
#include "DialogDriver.h"

#include "database/DEVanto.h"

using namespace vanto;
using entry::frmDialogEvent;

namespace {

using Edit = std::function<void(frmDialogEvent &)>;

// One press of OK: where the dialog was opened, on what, what the member
// chose and answered, and what follows.
struct OkCase
{
    // Also becomes the googletest parameter name, so it must be unique and hold only letters,
    // digits or underscores. A name that starts with "Finalized" additionally makes the test
    // finalize day 2 before the dialog opens.
    const char *name;
    QString view;
    QString eventType;        // a new "A" or "T" on day 2; "" edits event 5/1
    QString existing;         // "columns#values" of event 5/1
    // An empty list means the button is not pressed and the dialog keeps its own activity. With
    // {160, 901} the button yields 160, OK objects with "No Activity Name", and the reselection
    // yields 901, which is what gets stored.
    QList<qint32> activities; // chosen through "Enter Activity", then on reselection
    QList<qint32> locations;  // chosen through "Enter Location"
    // Runs after the selections and right before OK; nullptr when the case changes nothing else.
    Edit edit;
    // List exactly the answers that get used, since a leftover one fails the test. Boxes that only
    // inform, such as "No origin", take no entry here.
    QList<MsgAnswer> answers;
    QStringList titles; // boxes shown, in order
    // Closing does not imply storing: with a file that cannot be written the dialog closes, yet no
    // row appears.
    bool closes;
    // "5/1A0d2 5/2M1d3" reads: event 5 version 1, type A, no longer current, on day 2; then
    // version 2, type M, current, on day 3. An empty string means no rows at all.
    QString rows; // id/seq, type, current, day of every Schedule row
    // Ids in the order asked, repeats included. Changing plannedTrip to Walk also clears its
    // vehicle, so 11 is expected twice; changing the vehicle alone expects it once.
    QList<int> questions;
    // Optional query for one value, for columns that rows does not cover. Nullable columns are
    // wrapped in ifnull because || in SQLite gives NULL as soon as one side is NULL, which would
    // hide the other columns. After an edit there are two versions, hence the "WHERE Current = 1"
    // in those queries.
    QString checkSql = {};
    QVariant checkValue = {};

    // Test names and failures show the case's name, not its bytes.
    friend void PrintTo(const OkCase &c, std::ostream *os) { *os << c.name; }
};

// Values are SQL literals, so texts carry their own quotes and NULL can be put in. Keep Event_Type
// directly before Activity_ID: EditClearingDescriptionAlone inserts a Description by replacing the
// text "'A', 901". The templates and view names must also stay above the cases array, because
// globals in one source file are initialized from top to bottom and the array copies them.
const QString plannedActivity =
    "Day, Current, Type, Activity_Status, Event_Type, Activity_ID, Location_ID, Start, \"End\", "
    "Know_Act_Time, Duration, Involved_Persons#2, 1, 'A', 'T', 'A', 1001, 950, '09:00:00', "
    "'10:00:00', 1, 0, '|:'";
const QString plannedTrip =
    "Day, Current, Type, Activity_Status, Event_Type, Activity_ID, Location_ID, Mode_Id, "
    "Vehicle_ID, Start, Duration, Origin, Destination, Involved_Persons#2, 1, 'A', 'T', 'T', "
    "1001, 101, 4, 1201, '08:00:00', 20, 'home', 'office', '|:'";

// The stored row's "columns#values" with one value replaced.
QString with(const QString &row, const QString &column, const QString &value)
{
    // Columns and values are paired by position after splitting at ", ", so no value may contain
    // that separator or a '#'. The column must be spelled exactly as in the row, since a name that
    // is not found gives index -1. For example, "Start" is at index 7 in plannedActivity, so
    // '09:00:00' is the value replaced.
    const QStringList parts = row.split('#');
    const QStringList cols = parts[0].split(", ");
    QStringList vals = parts[1].split(", ");
    vals[cols.indexOf(column)] = value;
    return parts[0] + "#" + vals.join(", ");
}

// Gives an activity the known start and end that the final schedule insists on, 9:00 to 10:30.
// FinalActivityStartAfterEnd calls this first and then moves the start to 11:00, so the wrong
// order is its only defect.
void fullTimes(frmDialogEvent &d)
{
    control<QRadioButton>(&d, "OptionTimeKnown")->setChecked(true);
    setTime(&d, "Beg", 9, 0, true);
    setTime(&d, "End", 10, 30, true);
}

// Fills just enough for a weekly trip to be stored, and leaves mode and vehicle as the dialog
// preset them. Cases that need another mode, or a gap in the data, override a field after this
// call.
void tripBasics(frmDialogEvent &d)
{
    type(&d, "txtOrigin", "home");
    type(&d, "txtDestination", "office");
    setTime(&d, "Travel", 8, 15, true);
    choose(&d, "ComboTravelDurationMin", "25");
}

const QString weekly = "DailyViews";
const QString anyDay = "DailyViewAnyDay";
const QString today = "DailyViewToday";
// Legal as a variable name, because final is a keyword only in certain class and function
// declarations.
const QString final = "DailyViewFinal";
const auto yes = MsgAnswer::Yes;
const auto no = MsgAnswer::No;

class EventSaveTableTest : public EventFixture, public ::testing::WithParamInterface<OkCase>
{
};

TEST_P(EventSaveTableTest, OkDecidesAndStores)
{
    const OkCase &c = GetParam();
    // The cases' week begins on 2029-05-14, so the finalized date is day 2, the day on which new
    // events open. The finalized case also picks the unnamed activity 160, yet expects only
    // "Unacceptable Day", which proves that the day is checked first.
    addVehicles();
    // Tuesday of the week is finalized in the cases that name it.
    if (QString(c.name).startsWith("Finalized"))
        finalizeDay("2029-05-15", "F");
    if (!c.existing.isEmpty()) {
        const QStringList parts = c.existing.split('#');
        addEvent(5, 1, parts[0], parts[1]);
    }
    // Taken after seeding and before the dialog opens, so any later difference comes from the
    // dialog.
    const QString before = versions();
    // Queued now because the boxes come up inside the click handlers called below, where the test
    // has no chance to step in.
    for (MsgAnswer a : c.answers)
        prompts.answer(a);
    activityChoices = c.activities;
    locationChoices = c.locations;

    // Must outlive the checks: d refers to its dialog, and ScheduleChanged is read after OK.
    std::unique_ptr<OpenDialog> opened;
    if (c.eventType.isEmpty())
        opened = openEdit(scheduleRows(), c.view, 5, 1);
    else
        opened = openNew(scheduleRows(), c.view, c.eventType, 2);
    // Stops the test here, as the next line would dereference a null pointer.
    ASSERT_TRUE(opened->dlg);
    frmDialogEvent &d = *opened->dlg;
    if (!c.activities.isEmpty())
        d.CommandSelectActivity_Click();
    if (!c.locations.isEmpty())
        d.CommandSelectLocations_Click();
    // Calling an empty std::function throws, so cases with nullptr must be skipped.
    if (c.edit)
        c.edit(d);
    d.OKButton_Click();

    // EXPECT rather than ASSERT from here on, so one run reports every mismatch of a case.
    EXPECT_EQ(titles(), c.titles);
    EXPECT_TRUE(prompts.scriptUsedUp()) << "a scripted answer was not asked for";
    EXPECT_EQ(opened->closed, c.closes);
    EXPECT_EQ(versions(), c.rows);
    // The flag must agree with the stored rows, not with the closing: EditNothingChanged closes
    // the dialog but must leave it false.
    EXPECT_EQ(d.ScheduleChanged, versions() != before);
    EXPECT_EQ(questions.ids(), c.questions);
    if (!c.checkSql.isEmpty()) {
        EXPECT_EQ(scalar(c.checkSql), c.checkValue) << c.checkSql.toStdString();
    }
}

// clang-format off
const OkCase cases[] = {
    // New events in the weekly calendar ask little and no question.
    {"WeeklyNewActivity", weekly, "A", "", {}, {}, nullptr, {}, {}, true, "1/1A1d2", {},
     "SELECT Activity_ID || '@' || Location_ID || ' ' || Involved_Persons || ' ' || Mode_Id "
     "|| ' ' || Activity_Status || ' ' || Week_Beg_Date FROM Schedule",
     "1001@101 |: 0 T 2029-05-14"},
    // A file that can no longer be written: the dialog has closed, the
    // member is told once in plain words, and nothing is stored.
    {"WeeklyNewActivityOnAFileThatCannotBeWritten", weekly, "A", "", {}, {},
     [](frmDialogEvent &) {
         // SQLite then refuses writes on this connection but still answers queries, so the row
         // checks keep working. It is switched on in the edit step because the seeding before it
         // has to write.
         DEVanto::instance().ConnectionVanto().exec(QStringLiteral("PRAGMA query_only = ON"));
     },
     {}, {"Activity Information"}, true, "", {},
     "SELECT count(*) || ' rows' FROM Schedule", "0 rows"},
    {"WeeklyUnnamedActivity", weekly, "A", "", {160}, {}, nullptr, {}, {"No Activity Name"},
     false, "", {}},
    {"WeeklyOtherActivityWithoutDescription", weekly, "A", "", {159}, {}, nullptr, {},
     {"Please describe this activity in Box #2"}, false, "", {}},
    {"WeeklyOtherActivityDescribed", weekly, "A", "", {159}, {},
     [](frmDialogEvent &d) { type(&d, "TextDescription", "choir"); }, {}, {}, true, "1/1A1d2", {},
     "SELECT Description FROM Schedule", "choir"},
    {"WeeklyTripWithoutOrigin", weekly, "T", "", {}, {}, nullptr, {}, {"No origin"}, false, "",
     {}},
    {"WeeklyTripWithoutDestination", weekly, "T", "", {}, {},
     [](frmDialogEvent &d) { type(&d, "txtOrigin", "home"); }, {}, {"No destination"}, false,
     "", {}},
    {"WeeklyTripCarDriver", weekly, "T", "", {}, {}, tripBasics, {}, {}, true, "1/1A1d2", {},
     "SELECT Mode_Id || ' ' || ifnull(Vehicle_ID, 'Null') || ' ' || Start || ' ' || Duration "
     "FROM Schedule", "2 1201 08:15:00 25"},
    {"WeeklyTripOtherVehicleNotConfirmed", weekly, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "DataComboTravelMode", "Car");
                             choose(&d, "ComboVehicle", "(Other)"); },
     {no}, {"Are you sure..."}, false, "", {}},
    {"WeeklyTripHouseholdCar", weekly, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "DataComboTravelMode", "Car");
                             // WeeklyTripCarDriver leaves the vehicle alone and stores 1201, so
                             // 1202 here shows that the choice reaches the row.
                             choose(&d, "ComboVehicle", " -Transit"); },
     {}, {}, true, "1/1A1d2", {}, "SELECT Vehicle_ID FROM Schedule", 1202},
    {"FinalizedDayBeforeAnythingElse", weekly, "A", "", {160}, {}, nullptr, {},
     {"Unacceptable Day"}, false, "", {}},

    // The final schedule asks for complete data.
    {"FinalTripOtherVehicleConfirmedTwice", final, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "DataComboTravelMode", "Car");
                             // The same choice brings one confirmation in the weekly calendar but
                             // two here. After both, the trip is stored without a vehicle and with
                             // status F.
                             choose(&d, "ComboVehicle", "(Other)"); },
     {yes, yes}, {"Are you sure...", "Are you sure..."}, true, "1/1A1d2", {},
     "SELECT Mode_Id || ' ' || ifnull(Vehicle_ID, 'Null') || Activity_Status FROM Schedule",
     "4 NullF"},
    {"FinalTripUnknownModeNotConfirmed", final, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "DataComboTravelMode", "Unknown/NA"); },
     {no}, {"Are you sure..."}, false, "", {}},
    {"FinalTripWithoutDuration", final, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "ComboTravelDurationMin", "(?)");
                             // Takes back the 25 minutes set by tripBasics, so the duration is the
                             // only thing left to object to.
                             choose(&d, "DataComboTravelMode", "Walk"); },
     {}, {"Please enter travel duration"}, false, "", {}},
    {"FinalTripWithoutStart", final, "T", "", {}, {},
     [](frmDialogEvent &d) { tripBasics(d); choose(&d, "ComboTravelHr", "(?)");
                             // Clears the hour alone; the 15 minutes stay, and the start still
                             // counts as missing.
                             choose(&d, "DataComboTravelMode", "Walk"); },
     {}, {"Please enter the start time of travel"}, false, "", {}},
    {"FinalNewActivityAsksQuestion6", final, "A", "", {}, {}, fullTimes, {yes},
     {"Are you sure..."}, true, "1/1A1d2", {6}},
    {"FinalActivityWithoutStart", final, "A", "", {}, {950}, nullptr, {}, {"Please set time"},
     false, "", {}},
    {"FinalActivityStartAfterEnd", final, "A", "", {}, {950},
     [](frmDialogEvent &d) { fullTimes(d); setTime(&d, "Beg", 11, 0, true); }, {},
     {"Please fix time of activity"}, false, "", {}},
    {"FinalUnnamedActivityChosenAgain", final, "A", "", {160, 901}, {950}, fullTimes, {no},
     {"No Activity Name"}, true, "1/1A1d2", {6}, "SELECT Activity_ID FROM Schedule", 901},
    {"FinalUnknownPlaceChosenAgain", final, "A", "", {901}, {}, fullTimes, {no},
     {"Are you sure..."}, true, "1/1A1d2", {6}, "SELECT Location_ID FROM Schedule", 101},
    {"FinalNoQuestionActivity", final, "A", "", {101}, {950}, fullTimes, {}, {}, true,
     "1/1A1d2", {}},
    {"TodayNewOtherActivityUnchecked", today, "A", "", {159}, {}, nullptr, {}, {}, true,
     "1/1A1d2", {}},

    // Edits store a new version and ask what the change calls for.
    {"EditNothingChanged", weekly, "", plannedActivity, {}, {}, nullptr, {}, {}, true,
     "5/1A1d2", {}},
    {"EditWithoutPersonListUnchanged", weekly, "", with(plannedActivity, "Involved_Persons",
     "NULL"), {}, {}, nullptr, {}, {}, true, "5/1A1d2", {}},
    {"EditClearingDescriptionAlone", weekly, "", with(plannedActivity, "Activity_ID", "901")
         .replace("Activity_ID,", "Description, Activity_ID,").replace("'A', 901", "'A', 'old', 901"),
     {}, {}, [](frmDialogEvent &d) { type(&d, "TextDescription", ""); }, {}, {}, true, "5/1A1d2",
     {}},
    {"EditSettingAStart", weekly, "", with(plannedActivity, "Start", "NULL"), {}, {},
     [](frmDialogEvent &d) { setTime(&d, "Beg", 9, 0, true); }, {}, {}, true, "5/1A0d2 5/2M1d2",
     {7}, "SELECT Start || Type || Event_Sequence FROM Schedule WHERE Current = 1", "09:00:00M2"},
    {"EditNewTimes", weekly, "", plannedActivity, {}, {},
     [](frmDialogEvent &d) { setTime(&d, "End", 10, 30, true); }, {}, {}, true,
     "5/1A0d2 5/2M1d2", {2}},
    {"EditMovedToAnotherDay", weekly, "", plannedActivity, {}, {},
     [](frmDialogEvent &d) { choose(&d, "ComboDay", "Wednesday"); }, {}, {}, true,
     "5/1A0d2 5/2M1d3", {3}},
    {"EditMovedInTheAnyDayView", anyDay, "", plannedActivity, {}, {},
     [](frmDialogEvent &d) { choose(&d, "ComboDay", "Wednesday"); }, {}, {}, true,
     "5/1A0d2 5/2M1d3", {}},
    {"EditMovedFromAnyDay", weekly, "", with(plannedActivity, "Day", "8"), {}, {},
     [](frmDialogEvent &d) { choose(&d, "ComboDay", "Wednesday"); }, {}, {}, true,
     "5/1A0d8 5/2M1d3", {}},
    {"EditActivityAndPlace", weekly, "", plannedActivity, {901}, {1}, nullptr, {}, {}, true,
     "5/1A0d2 5/2M1d2", {10, 4}},
    {"EditPlaceBecameKnown", weekly, "", with(plannedActivity, "Location_ID", "101"), {}, {950},
     nullptr, {}, {}, true, "5/1A0d2 5/2M1d2", {8}},
    {"EditNoQuestionActivity", weekly, "", with(plannedActivity, "Activity_ID", "101"), {}, {},
     [](frmDialogEvent &d) { setTime(&d, "End", 11, 0, true); }, {}, {}, true,
     "5/1A0d2 5/2M1d2", {}},
    {"EditTripModeAndVehicle", weekly, "", plannedTrip, {}, {},
     [](frmDialogEvent &d) { choose(&d, "DataComboTravelMode", "Walk"); }, {}, {}, true,
     "5/1A0d2 5/2M1d2", {11, 11},
     "SELECT Mode_Id || ifnull(Vehicle_ID, 'Null') FROM Schedule WHERE Current = 1", "1Null"},
    {"EditTripVehicleOnly", weekly, "", plannedTrip, {}, {},
     [](frmDialogEvent &d) { choose(&d, "ComboVehicle", " -Transit"); }, {}, {}, true,
     "5/1A0d2 5/2M1d2", {11}},
    {"EditTripNothingChanged", weekly, "", plannedTrip, {}, {}, nullptr, {}, {}, true,
     "5/1A1d2", {}},
    {"TodayEditSameDayChecked", today, "", with(plannedActivity, "Start", "NULL"), {}, {},
     [](frmDialogEvent &d) { type(&d, "TextDescription", "new"); }, {}, {"Please set time"},
     false, "5/1A1d2", {}},
    {"TodayEditMovedUnchecked", today, "", with(plannedActivity, "Start", "NULL"), {}, {},
     [](frmDialogEvent &d) { choose(&d, "ComboDay", "Wednesday"); }, {}, {}, true,
     "5/1A0d2 5/2M1d3", {3}},
    {"FinalEditUnknownModeConfirmed", final, "", with(plannedTrip, "Activity_Status", "'F'"), {},
     {}, [](frmDialogEvent &d) { choose(&d, "DataComboTravelMode", "Unknown/NA"); }, {yes},
     {"Are you sure..."}, true, "5/1A0d2 5/2M1d2", {11, 11}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, EventSaveTableTest, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
