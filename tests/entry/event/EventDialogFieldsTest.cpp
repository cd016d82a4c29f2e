/*
 * Drives the event dialog against the schedule table and checks both directions: what the fields
 * show for new, stored and GPS-prefilled events, and which rows OK, Cancel or a failed store leave
 * behind. Tests that use openNew or openEdit get the store hooked to the dialog's accepted signal,
 * so accepting the dialog is enough to write. Tests that call entry::ShowEventDialog take the
 * opener's own path, where a function in the fixture's drivers map, keyed by dialog name, acts on
 * the modal dialog. Stored results are read back with SQL.
 */
#include "DialogDriver.h"
#include "Gestures.h"

#include "entry/event/ShowEventDialog.h"
#include "entry/frmDialogSelectActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpWindow.h"

#include <DailyView.h>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace vanto;
using entry::frmDialogEvent;

namespace {

// Adds helpers that read combo boxes as the member sees them, by entry text and not by index, so
// an expectation also covers the wording of an entry.
class EventDialogFieldsTest : public EventFixture
{
protected:
    QStringList entries(const QObject *dlg, const char *list)
    {
        QStringList r;
        auto *c = control<QComboBox>(dlg, list);
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    QString shown(const QObject *dlg, const char *list)
    {
        return control<QComboBox>(dlg, list)->currentText();
    }
    // Writes a PNG into the directory named by VANTO_SHOTS, which must already exist because
    // saving does not create it. With the variable unset nothing is written, but the window is
    // still resized, so the tests call this as their last step.
    void savePicture(QWidget &w, const QString &name)
    {
        QCoreApplication::processEvents();
        w.adjustSize();
        const QString file = QString::fromUtf8(qgetenv("VANTO_SHOTS"));
        if (!file.isEmpty())
            w.grab().save(file + "/" + name + ".png");
    }
};

// The "-->" pointing at a control never wraps apart from its last word.
TEST_F(EventDialogFieldsTest, ArrowsStayWithTheirWords)
{
    for (const char *type : {"A", "T"}) {
        auto o = openNew(scheduleRows(), "DailyViews", type, 3);
        int arrows = 0;
        // Only wrapping labels whose accessible name ends in the arrow matter. That name holds the
        // plain words, while the shown text may carry invisible word joiners (U+2060) that forbid
        // a break.
        for (const QLabel *l : o->dlg->findChildren<QLabel *>()) {
            const QString said = l->accessibleName();
            if (!said.endsWith("-->") || !l->wordWrap())
                continue;
            ++arrows;
            SCOPED_TRACE(said.toStdString());
            const QString shown = l->text();
            // Apart from the joiners, the shown text must be as long as the spoken one.
            EXPECT_EQ(shown.size() - shown.count(QChar(0x2060)), said.size());
            // The last break opportunity lies before the word the arrow follows.
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
            // Stepping back once from the end gives the last place where a line may break. In "go
            // here-->" the last space is at 2, so wordStart is 3: a break at 3 keeps "here-->"
            // whole, while one at 7 would part the arrow from its word. A text without a space
            // gives -1 + 1 = 0.
            lines.toEnd();
            lines.toPreviousBoundary();
            const int lastBreak = int(lines.position());
            const int wordStart = int(shown.lastIndexOf(QLatin1Char(' '))) + 1;
            EXPECT_LE(lastBreak, wordStart);
        }
        // Without this minimum the test would pass if no label matched the filter above.
        EXPECT_GE(arrows, 2) << type;
    }
}

// The fixture's household has no vehicles until addVehicles is called, so the vehicle list holds
// just "(Other)" and its picture box stays hidden. Days count from Monday as 1, hence Wednesday
// for day 3.
TEST_F(EventDialogFieldsTest, NewTravelStartsOnWalkWithoutVehicles)
{
    auto o = openNew(scheduleRows(), "DailyViews", "T", 3);
    frmDialogEvent &d = *o->dlg;
    EXPECT_EQ(d.windowTitle(), "Travel Information");
    EXPECT_TRUE(d.FrameTravelInfo->isVisible());
    EXPECT_FALSE(d.FrameActivityInfo->isVisible());
    EXPECT_EQ(d.FrameInvolved->title(),
              "7. Check the persons who will be/were with you in the travel");
    EXPECT_EQ(shown(&d, "DataComboTravelMode"), "Walk");
    EXPECT_EQ(entries(&d, "ComboVehicle"), QStringList{"(Other)"});
    EXPECT_FALSE(d.PictureVehicle->isVisible());
    // Even a car mode shows no vehicle choice to a household without vehicles.
    choose(&d, "DataComboTravelMode", "Car");
    EXPECT_FALSE(d.PictureVehicle->isVisible());
    EXPECT_EQ(shown(&d, "ComboDay"), "Wednesday");
    savePicture(d, "frmDialogEvent-travel");
}

// The first mode is found by its id, so a catalogue in another language
// gives the same start.
TEST_F(EventDialogFieldsTest, NewTravelStartsOnTheSameModesInASpanishCatalogue)
{
    // Renames modes 1 and 2 and leaves the rest, so a search for the English words "Walk" or "Car
    // (driver)" would find nothing.
    exec("UPDATE Modes SET Mode_Description = CASE Mode_ID WHEN 1 THEN 'A pie' WHEN 2 THEN "
         "'Coche (conductor)' ELSE Mode_Description END");
    {
        // The inner scope destroys this dialog before vehicles are added; the second one is built
        // with them in place and must start on mode 2 instead of mode 1.
        auto o = openNew(scheduleRows(), "DailyViews", "T", 3);
        EXPECT_EQ(shown(o->dlg.get(), "DataComboTravelMode"), "A pie");
    }
    addVehicles();
    auto o = openNew(scheduleRows(), "DailyViews", "T", 3);
    EXPECT_EQ(shown(o->dlg.get(), "DataComboTravelMode"), "Coche (conductor)");
}

TEST_F(EventDialogFieldsTest, NewTravelWithVehiclesStartsOnTheFirstCar)
{
    addVehicles();
    auto o = openNew(scheduleRows(), "DailyViews", "T", 3);
    frmDialogEvent &d = *o->dlg;
    // A vehicle with neither make nor model is left out; a missing half is a blank.
    EXPECT_EQ(entries(&d, "ComboVehicle"), QStringList({"(Other)", "Volvo-V70", " -Transit"}));
    EXPECT_EQ(shown(&d, "DataComboTravelMode"), "Car (driver)");
    // The start is the first real vehicle, not the "(Other)" entry that stands before it.
    EXPECT_EQ(shown(&d, "ComboVehicle"), "Volvo-V70");
    EXPECT_TRUE(d.PictureVehicle->isVisible());
    for (const char *mode : {"Car", "Car (passenger)"}) {
        choose(&d, "DataComboTravelMode", mode);
        EXPECT_TRUE(d.PictureVehicle->isVisible()) << mode;
    }
    choose(&d, "DataComboTravelMode", "Bus");
    EXPECT_FALSE(d.PictureVehicle->isVisible());
}

// Day 8 stands for "(Any Day)", one past Sunday as 7. The times start unknown, yet both AM buttons
// are already checked, so each AM/PM pair has a choice from the start.
TEST_F(EventDialogFieldsTest, NewActivityShowsItsDefaults)
{
    auto o = openNew(scheduleRows(), "DailyViews", "A", 8);
    frmDialogEvent &d = *o->dlg;
    EXPECT_EQ(d.windowTitle(), "Activity Information");
    EXPECT_TRUE(d.FrameActivityInfo->isVisible());
    EXPECT_FALSE(d.FrameTravelInfo->isVisible());
    EXPECT_EQ(d.FrameInvolved->title(),
              "6. Check the persons who will be/were with you at the activity");
    EXPECT_EQ(d.LabelSelectedActivity->text(), "Activity not chosen yet");
    EXPECT_EQ(d.LabelLocationSelected->text(), "I don't know");
    EXPECT_EQ(shown(&d, "ComboDay"), "(Any Day)");
    EXPECT_TRUE(d.OptionTimeUnknown->isChecked());
    EXPECT_TRUE(d.FrameActivityDuration->isVisible());
    EXPECT_FALSE(d.FrameActivityTime->isVisible());
    EXPECT_EQ(shown(&d, "ComboBegHr"), "(?)");
    EXPECT_EQ(shown(&d, "ComboDurationHr"), "(?)");
    EXPECT_TRUE(d.OptionBegAM->isChecked());
    EXPECT_TRUE(d.OptionEndAM->isChecked());
    // The planning member is not offered as a companion: the list has the other two members and
    // then "Others".
    QStringList involved;
    for (int i = 0; i < d.ListInvolved->count(); ++i)
        involved << d.ListInvolved->item(i)->text();
    EXPECT_EQ(involved, QStringList({"Bo Lind", "Cy Lind", "Others"}));
    EXPECT_EQ(entries(&d, "ComboDay"), QStringList({"(Any Day)", "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday", "Sunday"}));
    EXPECT_EQ(entries(&d, "ComboTravelDurationHr").size(), 25) << "(?), -, 1..23";
    EXPECT_EQ(entries(&d, "ComboDurationHr").size(), 26) << "(?), -, 1..24";

    // Setting the button from code must swap the two frames just as a click would, so the dialog
    // has to react to the change of state and not only to the mouse.
    d.OptionTimeKnown->setChecked(true);
    EXPECT_TRUE(d.FrameActivityTime->isVisible());
    EXPECT_FALSE(d.FrameActivityDuration->isVisible());
    savePicture(d, "frmDialogEvent-activity");
}

// Each case inserts a row with SQL and opens it for editing. The "no day" case has an empty
// Event_Type, which openEdit turns into "A".
TEST_F(EventDialogFieldsTest, StoredValuesShowInTheLists)
{
    struct Case
    {
        const char *what;
        // Both strings are pasted into the insert, so they need the same number of entries in the
        // same order; the loop appends Current = 1 to each.
        QString columns, values;
        QList<std::pair<const char *, QString>> shows;
    };
    // Minutes are shown in steps of five, rounded down: 13:23 becomes 1 and 20. A length of 130
    // minutes splits into 2 hours and 10 minutes, and 45 minutes shows "-" for the hours. An end
    // of 23:59:59 shows as 12 and 00, the same as a start of 00:00:00.
    const QList<Case> cases{
        {"any day and unknown times",
         "Day, Event_Type, Start, \"End\", Duration",
         "8, 'A', NULL, NULL, NULL",
         {{"ComboDay", "(Any Day)"},
          {"ComboBegHr", "(?)"},
          {"ComboBegMin", "(?)"},
          {"ComboDurationHr", "(?)"},
          {"ComboDurationMin", "(?)"}}},
        {"no day", "Day, Event_Type", "NULL, ''", {{"ComboDay", "(Any Day)"}}},
        {"end of the day and a short length",
         "Day, Event_Type, Start, \"End\", Duration",
         "5, 'A', '00:00:00', '23:59:59', 45",
         {{"ComboDay", "Friday"},
          {"ComboBegHr", "12"},
          {"ComboBegMin", "00"},
          {"ComboEndHr", "12"},
          {"ComboEndMin", "00"},
          {"ComboDurationHr", "-"},
          {"ComboDurationMin", "45"}}},
        {"afternoon, rounded down",
         "Day, Event_Type, Start, \"End\", Duration",
         "1, 'A', '13:23:00', '14:05:00', 130",
         {{"ComboBegHr", "1"},
          {"ComboBegMin", "20"},
          {"ComboEndHr", "2"},
          {"ComboEndMin", "05"},
          {"ComboDurationHr", "2"},
          {"ComboDurationMin", "10"}}},
        {"a trip",
         "Day, Event_Type, Start, Duration, Mode_Id",
         "7, 'T', '17:40:00', 25, 5",
         {{"ComboDay", "Sunday"},
          {"ComboTravelHr", "5"},
          {"ComboTravelMin", "40"},
          {"ComboTravelDurationHr", "-"},
          {"ComboTravelDurationMin", "25"},
          {"DataComboTravelMode", "Bus"}}},
    };
    // Rows of earlier cases stay in the table, so each case needs an event number of its own.
    int id = 1;
    for (const Case &c : cases) {
        addEvent(id, 1, c.columns + ", Current", c.values + ", 1");
        auto o = openEdit(scheduleRows(), "DailyViews", id, 1);
        for (const auto &[list, text] : c.shows)
            EXPECT_EQ(shown(o->dlg.get(), list), text) << c.what << ": " << list;
        ++id;
    }
}

// Changing one half of a pair must bring the other along. A known hour fills the minutes with
// "00", a known minute fills the hour with "1", and "(?)" in either half clears both. For a
// duration the hours become "-" instead, since 15 minutes alone is a valid length.
TEST_F(EventDialogFieldsTest, TimePairsStayBothKnownOrBothUnknown)
{
    auto o = openNew(scheduleRows(), "DailyViews", "A", 2);
    frmDialogEvent &d = *o->dlg;
    choose(&d, "ComboBegHr", "7");
    EXPECT_EQ(shown(&d, "ComboBegMin"), "00");
    choose(&d, "ComboBegMin", "(?)");
    EXPECT_EQ(shown(&d, "ComboBegHr"), "(?)");
    choose(&d, "ComboEndMin", "30");
    EXPECT_EQ(shown(&d, "ComboEndHr"), "1");
    choose(&d, "ComboDurationMin", "15");
    EXPECT_EQ(shown(&d, "ComboDurationHr"), "-");
    choose(&d, "ComboDurationHr", "(?)");
    EXPECT_EQ(shown(&d, "ComboDurationMin"), "(?)");
}

// 12:00 AM is stored as 00:00:00 for a start but as 23:59:59 for an end, so an activity that lasts
// until midnight does not end before it begins.
TEST_F(EventDialogFieldsTest, MidnightAsStartAndAsEnd)
{
    auto o = openNew(scheduleRows(), "DailyViews", "A", 2);
    frmDialogEvent &d = *o->dlg;
    d.OptionTimeKnown->setChecked(true);
    setTime(&d, "Beg", 12, 0, true);
    setTime(&d, "End", 12, 0, true);
    d.OKButton_Click();
    // The final 1 is Know_Act_Time. In SQL a NULL in any part makes the whole joined text NULL, so
    // the comparison also proves that all three columns were filled.
    EXPECT_EQ(scalar("SELECT Start || ' ' || \"End\" || ' ' || Know_Act_Time FROM Schedule"),
              QVariant("00:00:00 23:59:59 1"));
}

// What a person does to the companions list: a click on a row's box, a
// click on its name (which only highlights it), Space on the highlighted row.
struct ListGesture
{
    enum Kind
    {
        Box,
        Name,
        Space
    } kind;
    // Space ignores this and acts on the list's current row, so the tables pass 0 there and put a
    // Name gesture first to choose the row.
    int row;
};

// The gestures run strictly in order on one list, because a later one may depend on the row or
// tick that an earlier one left.
void perform(QListWidget *list, const QList<ListGesture> &gestures)
{
    for (const ListGesture &g : gestures) {
        switch (g.kind) {
        case ListGesture::Box:
            clickCheckBox(list, g.row);
            break;
        case ListGesture::Name:
            clickRowText(list, g.row);
            break;
        case ListGesture::Space:
            QTest::keyClick(list, Qt::Key_Space);
            break;
        }
    }
}

// The ticked rows of a list, as the stored text would name them.
QString ticked(const QListWidget *list)
{
    // Builds the ids between bars and closes with a colon: Bo and Others ticked give "|2|1000|:",
    // and no tick at all gives "|:". The ids come from each item's user data, not from its row.
    QString t = QStringLiteral("|");
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            t += QString::number(list->item(i)->data(Qt::UserRole).toInt()) + QLatin1Char('|');
    return t + QLatin1Char(':');
}

TEST_F(EventDialogFieldsTest, CompanionsAreStoredAsTickedAndShownAsStored)
{
    // Member 1 plans; the list holds Bo (2), Cy (3) and Others (1000), Bo ticked.
    using G = ListGesture;
    const struct
    {
        const char *name;
        // These start from Bo alone ticked. For "Space unticks it", clicking Bo's name makes row 0
        // current, Space removes his tick, and the box in row 1 ticks Cy, which leaves "|3|:".
        QList<ListGesture> gestures;
        // Compared three times: with the ticks before OK, with the stored column, and with the
        // ticks after reopening.
        const char *stored;
    } cases[] = {
        {"a click on a box ticks", {{G::Box, 2}}, "|2|1000|:"},
        {"a click on a name only highlights", {{G::Name, 1}, {G::Box, 2}}, "|2|1000|:"},
        {"a click on a ticked box unticks", {{G::Box, 0}}, "|:"},
        {"Space ticks the highlighted row", {{G::Name, 1}, {G::Space, 0}}, "|2|3|:"},
        {"Space unticks it", {{G::Name, 0}, {G::Space, 0}, {G::Box, 1}}, "|3|:"},
        {"ticking twice leaves it as it was, others kept",
         {{G::Box, 1}, {G::Box, 1}, {G::Box, 2}},
         "|2|1000|:"},
    };
    int id = 4;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        addEvent(id, 1, "Day, Current, Type, Event_Type, Involved_Persons",
                 "2, 1, 'A', 'A', '|2|:'");
        scheduleRows().requery();
        auto o = openEdit(scheduleRows(), "DailyViews", id, 1);
        frmDialogEvent &d = *o->dlg;
        ASSERT_EQ(d.ListInvolved->count(), 3);
        EXPECT_EQ(ticked(d.ListInvolved), "|2|:") << "shown as stored";
        perform(d.ListInvolved, c.gestures);
        EXPECT_EQ(ticked(d.ListInvolved), c.stored) << "shown as ticked";
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
        // An edit does not overwrite the opened row: the result is looked up under sequence 2 of
        // the same event.
        EXPECT_EQ(column(id, 2, "Involved_Persons"), QVariant(c.stored));

        // Opened again, the new version shows exactly what was stored.
        scheduleRows().requery();
        auto again = openEdit(scheduleRows(), "DailyViews", id, 2);
        EXPECT_EQ(ticked(again->dlg->ListInvolved), c.stored);
        again->dlg->CancelButton->click();
        ++id;
    }
}

TEST_F(EventDialogFieldsTest, CancelLeavesTheScheduleAsItWas)
{
    addEvent(4, 1, "Day, Current, Type, Event_Type, Activity_ID", "2, 1, 'A', 'A', 1001");
    // quote() turns NULL into the text 'NULL'. Without it an empty Description would make the
    // row's text NULL, and group_concat would leave that row out of the comparison.
    const QString before = scalar("SELECT group_concat(quote(Day) || Type || Current || "
                                  "quote(Description)) FROM Schedule")
                               .toString();
    auto o = openEdit(scheduleRows(), "DailyViews", 4, 1);
    frmDialogEvent &d = *o->dlg;
    choose(&d, "ComboDay", "Friday");
    type(&d, "TextDescription", "changed my mind");
    d.CancelButton->click();
    EXPECT_TRUE(o->closed);
    EXPECT_FALSE(d.ScheduleChanged);
    EXPECT_EQ(scalar("SELECT group_concat(quote(Day) || Type || Current || quote(Description)) "
                     "FROM Schedule")
                  .toString(),
              before);
    // Counts rows separately, since a row with a NULL Type or Current would not appear in the
    // joined text.
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule"), QVariant(1));
}

TEST_F(EventDialogFieldsTest, ChosenActivityAndPlaceShowTheirNames)
{
    // The fixture's pickers answer from these lists in order, one entry for each click: activity
    // 901 and then 0, place 950 and then 4711.
    activityChoices = {901, 0};
    locationChoices = {950, 4711};
    auto o = openNew(scheduleRows(), "DailyViews", "A", 2);
    frmDialogEvent &d = *o->dlg;
    d.CommandSelectActivity->click();
    EXPECT_EQ(d.LabelSelectedActivity->text(), "Post office");
    d.CommandSelectLocations->click();
    EXPECT_EQ(d.LabelLocationSelected->text(), "Halden Library, 4 Quay St");
    // The pickers were given the ids that a new activity carries before a choice is made: 1001 for
    // the activity and 101 for the place.
    EXPECT_EQ(pickedActivities, QList<qint32>{1001});
    EXPECT_EQ(pickedLocations, QList<qint32>{101});
    // An id that is not in its table shows no name; choosing no activity stores Null.
    d.CommandSelectLocations->click();
    EXPECT_EQ(d.LabelLocationSelected->text(), "");
    d.CommandSelectActivity->click();
    EXPECT_EQ(d.LabelSelectedActivity->text(), "");
    d.OKButton_Click();
    // The unknown place 4711 is stored although it shows no name. quote() keeps the NULL activity
    // from turning the whole text into NULL.
    EXPECT_EQ(scalar("SELECT quote(Activity_ID) || ' ' || Location_ID FROM Schedule"),
              QVariant("NULL 4711"));
}

TEST_F(EventDialogFieldsTest, TheSelectionDialogsChooseActivityAndPlace)
{
    // Takes away the fixture's canned pickers, so the buttons open the real selection dialogs,
    // which the drivers below answer.
    entry::entryPickerSeam().reset();
    QList<qint32> passedIn;
    drivers["frmDialogSelectActivity"] = [&](QDialog &d) {
        auto &dlg = static_cast<frmDialogSelectActivity &>(d);
        // The incoming id is noted before it is overwritten with the choice.
        passedIn << dlg.ActivityId;
        dlg.ActivityId = 901;
        dlg.accept();
    };
    drivers["frmDialogSelectLocation"] = [&](QDialog &d) {
        auto &dlg = static_cast<frmDialogSelectLocation &>(d);
        passedIn << dlg.SelLocId << dlg.ActivityId;
        dlg.SelLocId = 950;
        dlg.accept();
    };
    auto o = openNew(scheduleRows(), "DailyViews", "A", 2);
    frmDialogEvent &d = *o->dlg;
    d.CommandSelectActivity->click();
    d.CommandSelectLocations->click();
    EXPECT_EQ(shownDialogs, QStringList({"frmDialogSelectActivity", "frmDialogSelectLocation"}));
    // The last value shows that the place dialog receives the activity just chosen, 901, and not
    // the initial 1001. This depends on the activity button being clicked first.
    EXPECT_EQ(passedIn, QList<qint32>({1001, 101, 901}));
    EXPECT_EQ(d.LabelSelectedActivity->text(), "Post office");
    EXPECT_EQ(d.LabelLocationSelected->text(), "Halden Library, 4 Quay St");
}

// Sets the dialog up by hand because openNew activates it at once, while GpsTrip has to be in
// place before Activate() fills the fields.
TEST_F(EventDialogFieldsTest, GpsTripPrefillsTheTravel)
{
    addVehicles();
    auto o = std::make_unique<OpenDialog>();
    o->dlg = std::make_unique<frmDialogEvent>(scheduleRows());
    frmDialogEvent &d = *o->dlg;
    d.IsNew = true;
    d.CurDay = 2;
    d.EventType = "T";
    d.CurrentView = "DailyViewFinal";
    d.EventStatus = "F";
    // The trip's own date outranks CurDay: 17 May 2029 is a Thursday although day 2 was asked for.
    // Times go down to the five-minute step, so 7:43 shows as 7:40 and 38 minutes as 35.
    d.GpsTrip = entry::TravelPrefill{4, 1202, QDateTime(QDate(2029, 5, 17), QTime(7, 43)), 38};
    ASSERT_TRUE(d.Activate());
    EXPECT_EQ(shown(&d, "DataComboTravelMode"), "Car");
    EXPECT_EQ(shown(&d, "ComboVehicle"), " -Transit");
    EXPECT_EQ(shown(&d, "ComboTravelHr"), "7");
    EXPECT_EQ(shown(&d, "ComboTravelMin"), "40");
    EXPECT_TRUE(d.OptionTravelAM->isChecked());
    EXPECT_EQ(shown(&d, "ComboDay"), "Thursday");
    EXPECT_EQ(shown(&d, "ComboTravelDurationHr"), "-");
    EXPECT_EQ(shown(&d, "ComboTravelDurationMin"), "35");
}

// Storing an edit takes two steps, retiring the old version and inserting the new one, so a
// failure of the second must also undo the first.
TEST_F(EventDialogFieldsTest, AFailedStoreKeepsTheOldVersionCurrent)
{
    addEvent(4, 1, "Day, Current, Type, Event_Type, Activity_ID", "2, 1, 'A', 'A', 1001");
    auto o = openEdit(scheduleRows(), "DailyViews", 4, 1);
    frmDialogEvent &d = *o->dlg;
    choose(&d, "ComboDay", "Friday");
    // A stray row takes the number the new version would get, so its insert fails
    // after the old version was retired.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence, Current, Type, Day) "
         "VALUES (12, 1, 4, 2, 0, 'X', 2)");
    d.OKButton_Click();
    // Reads as event/sequence, Type, Current, then the day after "d": version 1 is still current
    // on day 2, and the stray row is untouched.
    EXPECT_EQ(versions(), "4/1A1d2 4/2X0d2");
    EXPECT_FALSE(d.ScheduleChanged);
    EXPECT_EQ(titles(), QStringList{"Activity Information"});
    EXPECT_TRUE(questions.asked.isEmpty());
}

// Event 77 exists only as a block in the view, not in the schedule table, so the lookup fails and
// a message appears instead of the dialog.
TEST_F(EventDialogFieldsTest, ShowEventDialogReportsAVanishedEvent)
{
    DailyView view;
    view.setObjectName("DailyViews2");
    view.setDayNumber(2);
    view.setActivityType("T");
    ASSERT_TRUE(view.AddEvent(77, 1, "A", "gone", "", 600, 660, 60, "", "", "", true));
    view.setSelEventID(77);
    entry::ShowEventDialog(scheduleRows(), view, "");
    EXPECT_EQ(prompts.lastText(), "Error: Record not found.  Please Report Error Code 036");
    EXPECT_TRUE(shownDialogs.isEmpty());
    // The digit at the end of the object name is dropped, so numbered day columns share one view
    // name.
    EXPECT_EQ(entry::viewControlName(view), "DailyViews");

    // Nothing selected and the rows on no event: there is nothing to edit.
    prompts.clear();
    view.setSelEventID(-1);
    scheduleRows().requery(); // no events: the rows stand at their end
    entry::ShowEventDialog(scheduleRows(), view, "");
    EXPECT_EQ(prompts.lastText(), "Error: Record not found.  Please Report Error Code 036");
    EXPECT_TRUE(shownDialogs.isEmpty());
}

} // namespace

namespace {

TEST_F(EventDialogFieldsTest, EscOpensHelpForTheKindOfEvent)
{
    for (const auto &[kind, topic] : {std::pair{"A", 1550}, std::pair{"T", 1910}}) {
        auto o = openNew(scheduleRows(), "DailyViews", kind, 2);
        EXPECT_EQ(helpTopicFor(o->dlg.get()), topic) << "F1 opens the same topic";
        QTest::keyClick(o->dlg.get(), Qt::Key_Escape);
        // QDialog by default rejects on Esc, which would set closed through the finished signal;
        // the dialog must take the key before that happens.
        EXPECT_FALSE(o->closed) << "Esc is help, not cancel";
        ASSERT_NE(CurrentHelpWindow(), nullptr);
        EXPECT_TRUE(CurrentHelpWindow()->currentPage().toString().contains(QString::number(topic)))
            << CurrentHelpWindow()->currentPage().toString().toStdString();
        // Closes the window before the next kind, so its check cannot be met by a page left over
        // from this one.
        CloseHelp();
    }
}

} // namespace

namespace {

TEST_F(EventDialogFieldsTest, AWaitingGpsTripOpensPrefilledAndIsClearedOnClose)
{
    addVehicles();
    int cleared = 0;
    // Returns the same trip at each call, so the second opening below is prefilled again although
    // the first one cleared it.
    entry::gpsTripSource().pendingTrip = [] {
        return std::optional<entry::TravelPrefill>(
            entry::TravelPrefill{4, 1201, QDateTime(QDate(2029, 5, 16), QTime(17, 5)), 20});
    };
    entry::gpsTripSource().clearPendingTrip = [&] { ++cleared; };
    DailyView view;
    view.setObjectName("DailyViewFinal");
    view.setDayNumber(3);
    view.setActivityType("F");
    QStringList seen;
    // Runs while the dialog is modal, so it has to end by closing it, or ShowEventDialog would not
    // return.
    drivers["frmDialogEvent"] = [&](QDialog &d) {
        auto &dlg = static_cast<frmDialogEvent &>(d);
        seen << dlg.CurrentView << dlg.EventStatus << shown(&d, "DataComboTravelMode")
             << shown(&d, "ComboVehicle") << shown(&d, "ComboTravelHr")
             << QString(dlg.OptionTravelPM->isChecked() ? "PM" : "AM");
        dlg.CancelButton->click();
    };
    entry::ShowEventDialog(scheduleRows(), view, "T");
    EXPECT_EQ(seen, QStringList({"DailyViewFinal", "F", "Car", "Volvo-V70", "5", "PM"}));
    // Cancel stores nothing but still uses up the waiting trip, so it is not offered again.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule"), QVariant(0));

    // Saved: stored as a final trip with the unit's vehicle, and cleared again.
    drivers["frmDialogEvent"] = [](QDialog &d) {
        type(&d, "txtOrigin", "home");
        type(&d, "txtDestination", "gym");
        static_cast<frmDialogEvent &>(d).OKButton->click();
    };
    entry::ShowEventDialog(scheduleRows(), view, "T");
    EXPECT_EQ(cleared, 2);
    // "F3" joins the final status and the day: 16 May 2029 is a Wednesday. Mode 4, vehicle 1201,
    // the start at 17:05 and the 20 minutes are the trip's own values, which pass through
    // unchanged because they already lie on five-minute steps.
    EXPECT_EQ(scalar("SELECT Activity_Status || Day || ' ' || Mode_Id || ' ' || Vehicle_ID || ' "
                     "' || Start || ' ' || Duration FROM Schedule"),
              QVariant("F3 4 1201 17:05:00 20"));
    EXPECT_EQ(view.Count(), 1) << "the calling view is reloaded and shows the new trip";
}

} // namespace
