// The Activity Information dialog driven as a member drives it: clicks on
// the boxes and buttons, the arrow keys in the lists, typing in the boxes.
#include "DialogDriver.h"
#include "Gestures.h"

#include <QPushButton>
#include <QTest>

using namespace vanto;
using entry::frmDialogEvent;

namespace {

// The helpers go through mouse and key events on the dialog's own widgets, so a value reaches the
// save by the same handlers as a member's input. What was saved is then read back from the
// Schedule table by SQL, not from the dialog.
class EventGesturesTest : public EventFixture
{
protected:
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    void pick(const frmDialogEvent &d, const char *list, const QString &text)
    {
        pickWithKeys(control<QComboBox>(&d, list), text);
    }
    // Sets a time pair ("Beg", "End", "Travel") as the member does.
    void enterTime(const frmDialogEvent &d, const char *pair, int hour, int minute, bool am)
    {
        // The control names are built from the pair: "Beg" with 11, 0 and PM uses ComboBegHr,
        // ComboBegMin and OptionBegPM. A renamed control in the dialog has to keep this pattern.
        const QByteArray p(pair);
        pick(d, ("Combo" + p + "Hr").constData(), QString::number(hour));
        // The minute is padded to two digits to match the list's text, so 0 looks for "00".
        pick(d, ("Combo" + p + "Min").constData(),
             QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
        click(control<QRadioButton>(&d, ("Option" + p + (am ? "AM" : "PM")).constData()));
    }
    void typeInto(QLineEdit *box, const QString &text)
    {
        // Nothing is cleared first: the typed text joins whatever the box already holds, so this
        // suits the empty boxes of a new trip.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
    }
    // Gives one value, so callers join several columns with ||. In SQL one Null part makes the
    // whole string Null, which is why Vehicle_ID goes through ifnull.
    QString row(const QString &columns, const QString &where)
    {
        return scalar("SELECT " + columns + " FROM Schedule WHERE " + where).toString();
    }
};

TEST_F(EventGesturesTest, AHouseholdDrivesWithACompanionAndPlansALateEvening)
{
    addVehicles();
    // A drive to the office with Bo, in the household's first car.
    auto trip = openNew(scheduleRows(), "DailyViews", "T", 2);
    frmDialogEvent &t = *trip->dlg;
    EXPECT_EQ(t.DataComboTravelMode->currentText(), "Car (driver)");
    EXPECT_EQ(t.ComboVehicle->currentText(), "Volvo-V70");
    // Box 0 is Bo, person 2, not the planning member, person 1; the choice is stored as "|2|:".
    clickCheckBox(t.ListInvolved, 0);
    typeInto(t.txtOrigin, "home");
    typeInto(t.txtDestination, "office");
    enterTime(t, "Travel", 8, 15, true);
    pick(t, "ComboTravelDurationMin", "25");
    click(t.OKButton);
    EXPECT_TRUE(trip->closed);
    EXPECT_TRUE(titles().isEmpty()) << titles().join(", ").toStdString();
    EXPECT_EQ(row("Mode_Id || ' ' || ifnull(Vehicle_ID, 'Null') || ' ' || Involved_Persons || "
                  "' ' || Start || ' ' || Duration",
                  "Event_Type = 'T'"),
              "2 1201 |2|: 08:15:00 25");

    // An evening from 11 PM to half past midnight ends before it starts.
    scheduleRows().requery();
    auto evening = openNew(scheduleRows(), "DailyViews", "A", 2);
    frmDialogEvent &e = *evening->dlg;
    click(e.OptionTimeKnown);
    // 11 PM is 23:00 and 12:30 AM is 00:30 of the same day, so the start is the later of the two.
    enterTime(e, "Beg", 11, 0, false);
    enterTime(e, "End", 12, 30, true);
    click(e.OKButton);
    ASSERT_EQ(titles(), QStringList{"Please fix time of activity"});
    EXPECT_EQ(prompts.shown().last().text,
              "Start time is after end time.  Please fix the time of activity");
    EXPECT_FALSE(evening->closed);
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule WHERE Event_Type = 'A'"), QVariant(0));

    // Ending at 12:00 AM, the end of the day, is accepted.
    pick(e, "ComboEndMin", "00");
    // The refused dialog kept its entries, so only the minutes change and 12:30 AM becomes 12:00
    // AM. That is stored as 23:59:59, not 00:00:00, which keeps the end after the 23:00 start.
    click(e.OKButton);
    EXPECT_TRUE(evening->closed);
    EXPECT_EQ(row("Start || ' ' || \"End\"", "Event_Type = 'A'"), "23:00:00 23:59:59");
}

TEST_F(EventGesturesTest, EveryVehicleTheMemberSeesChosenIsStored)
{
    addVehicles();
    // A vehicle's label is make, dash, model; 1202 has no make, hence " -Transit". "(Other)" is
    // stored as a Null vehicle, and of the two modes tried with it only "Car" asks for
    // confirmation.
    const struct
    {
        const char *mode;
        const char *vehicle; // nullptr: the list is not shown
        QList<MsgAnswer> answers;
        QStringList titles;
        const char *stored;
    } cases[] = {
        {"Car (driver)", "Volvo-V70", {}, {}, "2 1201"},
        {"Car (driver)", " -Transit", {}, {}, "2 1202"},
        {"Car (passenger)", " -Transit", {}, {}, "8 1202"},
        {"Car", "Volvo-V70", {}, {}, "4 1201"},
        {"Car", "(Other)", {MsgAnswer::Yes}, {"Are you sure..."}, "4 Null"},
        {"Car (driver)", "(Other)", {}, {}, "2 Null"},
        {"Walk", nullptr, {}, {}, "1 Null"},
        {"Bus", nullptr, {}, {}, "5 Null"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " / " + (c.vehicle ? c.vehicle : "no list"));
        prompts.clear();
        for (MsgAnswer a : c.answers)
            prompts.answer(a);
        scheduleRows().requery();
        auto o = openNew(scheduleRows(), "DailyViews", "T", 2);
        frmDialogEvent &d = *o->dlg;
        pick(d, "DataComboTravelMode", c.mode);
        EXPECT_EQ(d.PictureVehicle->isVisible(), c.vehicle != nullptr);
        if (c.vehicle)
            pick(d, "ComboVehicle", c.vehicle);
        typeInto(d.txtOrigin, "home");
        typeInto(d.txtDestination, "office");
        click(d.OKButton);
        EXPECT_TRUE(o->closed);
        EXPECT_EQ(titles(), c.titles);
        // The cases are saved in turn as events 1, 2, 3 and so on, so n is the id of the row just
        // stored. A case that stored nothing would throw off the ids of those after it.
        ++n;
        EXPECT_EQ(
            row("Mode_Id || ' ' || ifnull(Vehicle_ID, 'Null')", QString("Event_ID = %1").arg(n)),
            QString(c.stored));
    }
}

TEST_F(EventGesturesTest, ATripOpenedAndLeftAsItWasStoresNoVersion)
{
    // The mode and vehicle are pasted into the INSERT as SQL text, so "NULL" here becomes a real
    // Null.
    const struct
    {
        const char *name;
        bool vehicles;
        const char *mode;
        const char *vehicle;
    } cases[] = {
        {"walk", true, "1", "NULL"},
        {"household car, vehicle not known", true, "4", "NULL"},
        {"as driver in the first car", true, "2", "1201"},
        {"as passenger, vehicle not known", true, "8", "NULL"},
        {"as driver, a household without vehicles", false, "2", "NULL"},
    };
    // Rows of earlier cases stay in the table, so each of the 15 runs takes its own id, 5 to 19.
    int id = 5;
    for (const char *view : {"DailyViews", "DailyViewToday", "DailyViewFinal"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(view) + ": " + c.name);
            // Emptied each time, so that a case starts with either the same three vehicles or
            // none.
            exec("DELETE FROM Vehicles");
            if (c.vehicles)
                addVehicles();
            addEvent(id, 1,
                     "Day, Current, Type, Activity_Status, Event_Type, Activity_ID, Location_ID, "
                     "Mode_Id, Vehicle_ID, Start, Duration, Origin, Destination, "
                     "Involved_Persons",
                     QString("2, 1, 'A', '%1', 'T', 1001, 101, %2, %3, '08:00:00', 20, 'home', "
                             "'office', '|:'")
                         .arg(statusOf(view), c.mode, c.vehicle));
            prompts.clear();
            scheduleRows().requery();
            auto o = openEdit(scheduleRows(), view, id, 1);
            // OK, not Cancel: the save itself has to find that nothing differs and add no second
            // version.
            click(o->dlg->OKButton);
            EXPECT_TRUE(o->closed);
            EXPECT_FALSE(o->dlg->ScheduleChanged);
            EXPECT_TRUE(titles().isEmpty()) << titles().join(", ").toStdString();
            EXPECT_EQ(scalar(QString("SELECT count(*) FROM Schedule WHERE Event_ID = %1").arg(id)),
                      QVariant(1));
            ++id;
        }
    }
    // The recorder is not cleared between cases, so this covers all three views at once.
    EXPECT_TRUE(questions.asked.isEmpty());
}

} // namespace
