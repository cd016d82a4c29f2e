/*
 * Drives the activities pages of the interview dialog through their widgets and checks both what
 * they show and which rows they store. Each test starts on the activity tree, inner page 0. From
 * there next() and back() step through the records of a page before they change the page, so the
 * record on screen depends on the calls made so far. Message boxes are collected in prompts, which
 * a test clears when it wants to see only the next ones. Later tests replace the entry dialogs or
 * operate them through a modal runner.
 */
#include "Gestures.h"
#include "InterviewFixture.h"

#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "interview/InterviewStore.h"
#include "schedule/views/ActivityTreeView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace vanto;
using vanto::MsgAnswer;

namespace {

// A household of three (Ann, Bob, Cy) with Ann's activities page open.
class InterviewActivitiesTest : public InterviewDialogFixture
{
protected:
    // The base fixture comes first because it supplies db. The tests rely on the order of the
    // names: Ann is person 1, Bob 2 and Cy 3, and these ids turn up in the stored lists.
    void SetUp() override
    {
        InterviewDialogFixture::SetUp();
        for (const char *name : {"Ann", "Bob", "Cy"})
            InterviewStore::addHouseholdMember(*db, 12, QString::fromLatin1(name));
        InterviewStore::addFrequentLocation(*db, 12, 1);
        InterviewStore::addFrequentLocation(*db, 12, 204);
        open(1);
        // Drops whatever opening the dialog may have asked, so titles() starts with the test's own
        // prompts.
        prompts.clear();
        next(); // member info -> activities
    }

    // Looks at top-level items only and matches the id in the tag, not the label. A missing id
    // records a failure and gives null.
    QTreeWidgetItem *node(qint32 activityId)
    {
        auto *tree = c<QTreeWidget>("TreeViewActivity");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (nodeTag(tree->topLevelItem(i)) == activityId)
                return tree->topLevelItem(i);
        ADD_FAILURE() << "no node A" << activityId;
        return nullptr;
    }
    // Each row comes back as its columns joined by "|", with the activity id in front and NULL
    // spelt out. Rowid order puts 103 second, so value(1) picks that activity as long as no
    // earlier row is removed.
    QStringList ann(const QString &columns)
    {
        return rows("SELECT Activity_ID, " + columns +
                    " FROM User_Activities WHERE Person_ID = 1 ORDER BY rowid");
    }
    // The page number is part of the widget name: title(3) reads TextActivity3.
    QString title(int page)
    {
        return c<QLineEdit>(QStringLiteral("TextActivity%1").arg(page).toLatin1())->text();
    }
    QString counter(int page)
    {
        return c<QLabel>(QStringLiteral("LabelActRecNum%1").arg(page).toLatin1())->text();
    }
    // The whole text must match, including the blank that ends a person's entry, as in "Bob ".
    // Returns -1 after recording a failure, and callers test for that before they use the row.
    int rowOf(QListWidget *list, const QString &text)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                return i;
        ADD_FAILURE() << list->objectName().toStdString() << " has no " << text.toStdString();
        return -1;
    }
    // Ticks or unticks a row with a click on its box.
    void check(QListWidget *list, const QString &text, bool on = true)
    {
        const int row = rowOf(list, text);
        if (row < 0)
            return;
        // A click toggles the box, so a row already in the wanted state must be left alone.
        if ((list->item(row)->checkState() == Qt::Checked) != on)
            clickCheckBox(list, row);
        EXPECT_EQ(list->item(row)->checkState(), on ? Qt::Checked : Qt::Unchecked)
            << text.toStdString();
    }
    // Highlights a row by its name and presses Space.
    void spaceOn(QListWidget *list, const QString &text)
    {
        const int row = rowOf(list, text);
        if (row < 0)
            return;
        // The click lands on the text and not on the box: it makes the row current without
        // changing its tick, and the key then toggles it.
        clickRowText(list, row);
        QTest::keyClick(list, Qt::Key_Space);
    }
    // Gives the names in list order, whatever the order of ticking.
    QStringList checked(QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                out << list->item(i)->text();
        return out;
    }
};

TEST_F(InterviewActivitiesTest, TicksAddAndRemoveTypicalActivities)
{
    ASSERT_EQ(page(), 5);
    ASSERT_EQ(inner(), 0);
    auto *tree = c<QTreeWidget>("TreeViewActivity");
    EXPECT_EQ(node(146)->text(0), "[ Social ]    Visiting friends or relatives");
    EXPECT_EQ(node(103)->checkState(0), Qt::Checked);
    EXPECT_EQ(node(146)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    shot("act0-select");

    node(146)->setCheckState(0, Qt::Checked);
    node(103)->setCheckState(0, Qt::Unchecked);
    // Ticking writes at once, with no next() needed. The row of 103 is gone, and 146 is appended
    // at the end with Is_Frequent 1 and Has_Substitute_Persons 0.
    EXPECT_EQ(ann("Is_Frequent, Has_Substitute_Persons"),
              (QStringList{"101|0|0", "125|1|1", "161|0|0", "162|0|0", "163|0|0", "146|1|0"}));

    // This activity may not be removed: the box is ticked again and its row is still there exactly
    // once, neither deleted nor doubled by the restored tick.
    node(161)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(titles(), QStringList{"Not Allowed"});
    EXPECT_EQ(node(161)->checkState(0), Qt::Checked);
    EXPECT_EQ(count("SELECT COUNT(*) FROM User_Activities WHERE Person_ID = 1 AND Activity_ID = "
                    "161"),
              1);
}

TEST_F(InterviewActivitiesTest, FrequencyAndDurationAreStoredRecordByRecord)
{
    next();
    // Only 103 and 125 are asked about here; 101 first appears on the time page.
    ASSERT_EQ(inner(), 1);
    EXPECT_EQ(title(1), "Household chores : Cleaning the house");
    EXPECT_EQ(counter(1), "Activity 1 of 2");
    c<QLineEdit>("TextFrequency_Number_of_Times")->setText("3");
    choose("DataComboFrequency_Repetition_Type_Id", "Week");
    shot("act1-frequency");
    // Stores the answer for 103 and moves to the second record of the same page.
    next();
    EXPECT_EQ(inner(), 1);
    EXPECT_EQ(counter(1), "Activity 2 of 2");
    EXPECT_EQ(title(1), "Shopping : Grocery shopping");
    // Text that is not a number holds the page at this record.
    c<QLineEdit>("TextFrequency_Number_of_Times")->setText("many");
    next();
    EXPECT_EQ(inner(), 1);
    EXPECT_EQ(prompts.lastText(), "If you don't want to answer this question, please select "
                                  "'Undisclosed/NA'. Otherwise, please fill out the boxes "
                                  "properly.");
    prompts.clear();
    // Going back is held up by the same answer: two boxes appear and the record stays at 2 until
    // the fields are filled properly.
    back();
    EXPECT_EQ(titles(), (QStringList{"GotoPrevActivity", "Vanto"}));
    EXPECT_EQ(counter(1), "Activity 2 of 2");
    c<QLineEdit>("TextFrequency_Number_of_Times")->setText("1");
    choose("DataComboFrequency_Repetition_Type_Id", "Day");
    back();
    EXPECT_EQ(counter(1), "Activity 1 of 2");
    // Coming back to the first record shows the stored 3, not the 1 typed for the second.
    EXPECT_EQ(c<QLineEdit>("TextFrequency_Number_of_Times")->text(), "3");
    next();
    // The first call returns to record 2, this one leaves the page for the durations.
    next();
    ASSERT_EQ(inner(), 2);
    c<QLineEdit>("Text25")->setText("90");
    choose("DataCombo10", "Minutes");
    next();
    // mid(1, 2) cuts out the rows of 103 and 125. Week is stored as 3, Day as 2 and Minutes as 2.
    // The duration of 125 stays NULL because its record was shown but not answered.
    EXPECT_EQ(ann("Frequency_Number_of_Times, Frequency_Repetition_Type_Id, Typical_Duration, "
                  "Duration_Timeunit_Id")
                  .mid(1, 2),
              (QStringList{"103|3|3|90|2", "125|1|2|NULL|NULL"}));
}

TEST_F(InterviewActivitiesTest, TimeAndDaysAnswersAreWrittenBeforeStepping)
{
    // Straight to the time page: frequency and duration have nothing to keep.
    next();
    // Five calls in all: one from the tree to the frequency page, then two for the two records
    // there and two for those of the duration page.
    next();
    next();
    next();
    next();
    ASSERT_EQ(inner(), 3);
    EXPECT_EQ(title(3), "Household chores : Preparing meals");
    // An everyday activity asks only the time.
    EXPECT_FALSE(c<QGroupBox>("Frame5")->isVisible());
    // The time frame then spans the page; the minute still follows the hour
    // and its ":" closely.
    const QWidget *hour = c<QComboBox>("ComboBegHr");
    const QWidget *minute = c<QComboBox>("ComboBegMin");
    // Compares the right edge of the hour box with the left edge of the minute box. x() is
    // relative to the parent widget, so the difference is a real gap only while both boxes share a
    // parent.
    EXPECT_LT(minute->x() - (hour->x() + hour->width()), 40)
        << "hour ends at " << hour->x() + hour->width() << ", minute starts at " << minute->x();
    EXPECT_EQ(c<QLabel>("LabelActTimeQuestion")->text(),
              "Do you usually do this activity at about the same time everyday?");
    EXPECT_TRUE(c<QRadioButton>("OptionActTimeNo")->isChecked());
    // Answering yes brings up the start and end fields that the next lines fill in.
    c<QRadioButton>("OptionActTimeYes")->click();
    EXPECT_EQ(c<QLabel>("LabelActStart")->text(), "Start time:");
    EXPECT_TRUE(c<QLabel>("LabelActUnfixedTime")->isVisible());
    choose("ComboBegHr", "6");
    choose("ComboBegMin", "30");
    c<QRadioButton>("OptionBegPM")->click();
    // An end of 12:00 AM is the midnight that closes the day. It is stored as 23:59:59, since
    // 00:00:00 would sort before the 18:30:00 start.
    choose("ComboEndHr", "12");
    choose("ComboEndMin", "00");
    c<QRadioButton>("OptionEndAM")->click();
    // Writes the times of 101 before showing 103, which is asked about its days as well.
    next();
    EXPECT_EQ(title(3), "Household chores : Cleaning the house");
    EXPECT_TRUE(c<QGroupBox>("Frame5")->isVisible());
    c<QRadioButton>("OptionActDaysNo")->click();
    EXPECT_EQ(c<QLabel>("LabelActDays")->text(), "What days could it occur on?");
    // Box 5 is Saturday, as the stored Typical_Day_Saturday shows.
    c<QCheckBox>("CheckActDay5")->setChecked(true);
    shot("act3-time");
    next();
    // Without a fixed time, 103 keeps NULL for start and end and not a midnight default.
    EXPECT_EQ(ann("Has_fixed_days, Has_fixed_Time, Typical_Day_Saturday, Typical_Start, "
                  "Typical_End")
                  .mid(0, 2),
              (QStringList{"101|0|1|0|18:30:00|23:59:59", "103|0|0|1|NULL|NULL"}));
}

TEST_F(InterviewActivitiesTest, PlacesOfAnActivityComeFromTheFrequentList)
{
    // Stepping until the page number fits frees the test from the number of records on each page.
    // It needs next() to be accepted with the fields left as they are, otherwise the loop would
    // not end.
    while (inner() < 4)
        next();
    ASSERT_EQ(inner(), 4);
    EXPECT_EQ(title(4), "Shopping : Grocery shopping");
    selectRow("DataGridFreqLocInActTab", "Fairfield Market");
    click("CommandCopyActLoc");
    // The second copy of the same place is refused with a prompt, which is why the list holds two
    // entries after Home is added and not three.
    click("CommandCopyActLoc");
    EXPECT_EQ(prompts.lastText(), "Selected location has already been added to this activity.");
    selectRow("DataGridFreqLocInActTab", "Home");
    click("CommandCopyActLoc");
    auto *list = c<QListWidget>("ListUserActLoc");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Fairfield Market");
    shot("act4-locations");
    prompts.clear();
    // With no row selected, delete only prompts and takes nothing away.
    list->clearSelection();
    click("CommandDelActLoc");
    EXPECT_EQ(titles(), QStringList{"Unknown Location"});
    // Row 0 is Fairfield Market, so the row left in the table is location 1, Home.
    list->setCurrentRow(0);
    click("CommandDelActLoc");
    EXPECT_EQ(rows("SELECT Group_ID, Person_ID, Activity_ID, Location_ID FROM User_Act_Loc"),
              QStringList{"12|1|125|1"});

    // More Locations goes through the location selection.
    setLocationChooser(
        [](QWidget *, qint32 activityId) { return LocationChoice{activityId == 125 ? 205 : -1}; });
    // The chooser answers 205 for activity 125 and -1 for others, so the hospital in the list also
    // proves that the page passed on the activity it shows.
    click("CommandMoreLocations");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Halden Community Hospital");
}

TEST_F(InterviewActivitiesTest, InvolvedPersonsListTheOthersAndStoreTheirIds)
{
    // Person 4 does not belong to this household of three; the value is planted before the page is
    // opened to see what becomes of it.
    exec("UPDATE User_Activities SET Typical_Involved_Persons = '|4|:' WHERE Person_ID = 1 AND "
         "Activity_ID = 103");
    while (inner() < 4)
        next();
    next(); // the only place record
    ASSERT_EQ(inner(), 5);
    auto *involved = c<QListWidget>("ListInvolvedPersons");
    QStringList names;
    for (int i = 0; i < involved->count(); ++i)
        names << involved->item(i)->text();
    // Ann is absent because she is the one being interviewed.
    EXPECT_EQ(names, (QStringList{"Bob ", "Cy ", "Others"}));
    EXPECT_TRUE(checked(involved).isEmpty());
    // Opening the record has dropped the unknown person: the column is now "|:", the form of an
    // empty list, and the other bar comes from joining the columns.
    EXPECT_EQ(ann("Typical_Involved_Persons").value(1), "103||:");
    check(involved, "Cy ");
    check(involved, "Others");
    check(c<QListWidget>("ListSubstitutePersons"), "Bob ");
    shot("act5-involved");
    // Ticks are stored at once. Cy is 3 and Others is 1000, giving "|3|1000|:", while Bob's tick
    // in the second list goes to its own column as "|2|:".
    EXPECT_EQ(ann("Typical_Involved_Persons, Typical_Substitute_Persons").value(1),
              "103||3|1000|:||2|:");
    spaceOn(involved, "Cy ");
    // Highlighting Bob must not add his id 2; the stored list shows only that Cy was unticked.
    clickRowText(involved, rowOf(involved, "Bob "));
    EXPECT_EQ(ann("Typical_Involved_Persons").value(1), "103||1000|:");
    spaceOn(involved, "Cy ");
    // Cy was ticked after Others this time, yet 3 again stands before 1000: ids follow the list,
    // not the order of ticking.
    EXPECT_EQ(ann("Typical_Involved_Persons").value(1), "103||3|1000|:");

    // Back from the modes page opens the last record here; back again opens
    // the place page at its last record.
    next();
    // The first call moves to the second activity, this one to the modes page.
    next();
    ASSERT_EQ(inner(), 6);
    back();
    EXPECT_EQ(inner(), 5);
    EXPECT_EQ(counter(5), "Activity 2 of 2");
    EXPECT_TRUE(dialog->BackToInvolved());
    back();
    // The first call goes back to record 1, this one leaves the page.
    back();
    EXPECT_EQ(inner(), 4);
    EXPECT_TRUE(dialog->BackToActLoc());
}

TEST_F(InterviewActivitiesTest, ModesAreStoredAsTheyAreTicked)
{
    while (inner() < 6)
        next();
    auto *modes = c<QListWidget>("ListUserModes");
    ASSERT_EQ(modes->count(), 13);
    check(modes, "Walk");
    check(modes, "Bus");
    // Unticking and ticking Walk again must leave one row for it, not two and not none.
    check(modes, "Walk", false);
    check(modes, "Walk");
    shot("act6-modes");
    EXPECT_EQ(rows("SELECT Person_ID, Mode_Id FROM User_Modes ORDER BY Mode_Id"),
              (QStringList{"1|1", "1|5"}));

    // A highlighted row is not a tick; Space ticks and unticks it.
    clickRowText(modes, rowOf(modes, "Taxi"));
    EXPECT_EQ(rows("SELECT Mode_Id FROM User_Modes ORDER BY Mode_Id"), (QStringList{"1", "5"}));
    spaceOn(modes, "Ferry");
    // Space adds Ferry as mode 11 and removes Bus, mode 5, so the table always matches the ticks
    // without leaving the page.
    spaceOn(modes, "Bus");
    EXPECT_EQ(checked(modes), (QStringList{"Walk", "Ferry"}));
    EXPECT_EQ(rows("SELECT Mode_Id FROM User_Modes ORDER BY Mode_Id"), (QStringList{"1", "11"}));
}

} // namespace

namespace {

TEST_F(InterviewActivitiesTest, AddedActivityIsTickedAndOnlyTheHouseholdsOwnCanBeDeleted)
{
    // Replaces the entry dialog: it inserts an activity owned by group 12 and returns the id,
    // which the page then ticks and makes current.
    setActivityAdder([this](QWidget *, qint16 personId) {
        exec(QStringLiteral("INSERT INTO Activities (Activity_ID, Activity_Description, "
                            "Parent_ID, Abstraction_Level, Owner_Group, Owner_Person) VALUES "
                            "(12001001, 'Choir practice', 5, 2, 12, %1)")
                 .arg(personId));
        return 12001001;
    });
    // Deleting is offered only once an activity of the household itself is current.
    EXPECT_FALSE(c<QAbstractButton>("CommandDeleteActivity")->isVisible());
    click("CommandAddNewActivity");
    EXPECT_EQ(node(12001001)->checkState(0), Qt::Checked);
    EXPECT_EQ(c<QTreeWidget>("TreeViewActivity")->currentItem(), node(12001001));
    EXPECT_TRUE(c<QAbstractButton>("CommandDeleteActivity")->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM User_Activities WHERE Person_ID = 1 AND Activity_ID = "
                    "12001001"),
              1);

    // Activity 146 is not the household's own, so the request ends in a prompt.
    c<QTreeWidget>("TreeViewActivity")->setCurrentItem(node(146));
    click("CommandDeleteActivity");
    EXPECT_EQ(titles(), QStringList{"Unable to Delete Activity"});

    c<QTreeWidget>("TreeViewActivity")->setCurrentItem(node(12001001));
    click("CommandDeleteActivity");
    // Both tables are covered by one sum: the activity has gone, and so has Ann's row that
    // referred to it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Activities WHERE Activity_ID = 12001001") +
                  count("SELECT COUNT(*) FROM User_Activities WHERE Activity_ID = 12001001"),
              0);
}

TEST_F(InterviewActivitiesTest, ExitOnTheActivitiesPageAsksFirstAndKeepsTheAnswerShown)
{
    next();
    c<QLineEdit>("TextFrequency_Number_of_Times")->setText("4");
    // The reply is set before the click because the question is asked while the click is being
    // handled.
    prompts.answer(MsgAnswer::No);
    click("CommandExit");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(titles(), QStringList{"Exiting Interview?"});
    EXPECT_EQ(prompts.lastText(),
              "We suggest that you finish the interview for Ann and then exit.\rIf you choose to "
              "exit now, the data will be saved, however, you'll be asked to restart the "
              "interview for Ann.\r\rAre you sure you want to exit now?");
    prompts.answer(MsgAnswer::Yes);
    click("CommandExit");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(prompts.lastText(), "The data you have entered is saved.  You will be asked to "
                                  "continue this interview next time you log in.");
    // The 4 was typed without a next() after it, so leaving the dialog is what stored it; it also
    // shows that the refused exit did not clear the field.
    EXPECT_EQ(ann("Frequency_Number_of_Times").value(1), "103|4");
}

} // namespace

namespace {

TEST_F(InterviewActivitiesTest, MoreLocationsAndNewActivitiesOpenTheEntryDialogs)
{
    // Takes the place of the modal loop: it receives each dialog, works its real widgets and
    // returns the result. A dialog of another type is rejected, so the test never waits for a
    // user.
    setModalRunner([](QDialog &d) {
        if (auto *select = qobject_cast<frmDialogSelectLocation *>(&d)) {
            EXPECT_EQ(select->ActivityId, 125);
            // Places are found by "L" and the location id, here 205.
            QTreeWidgetItem *place = select->node(QStringLiteral("L205"));
            if (!place) {
                ADD_FAILURE() << "no place L205 in the location dialog";
                select->reject();
                return select->result();
            }
            select->TreeViewLocation->setCurrentItem(place);
            select->OKButton->click();
        } else if (auto *add = qobject_cast<frmDialogAddActivity *>(&d)) {
            EXPECT_EQ(add->PersId, 1);
            add->ListActGrp->setCurrentRow(0);
            add->TextNewActivity->setText(QStringLiteral("Choir practice"));
            add->OKButton->click();
        } else {
            d.reject();
        }
        return d.result();
    });
    EXPECT_TRUE(IsInterviewRunning());

    click("CommandAddNewActivity");
    // The real dialog picks the id itself, so the test looks it up by the description it typed.
    const qint32 added =
        scalar("SELECT Activity_ID FROM Activities WHERE Activity_Description = 'Choir "
               "practice'")
            .toInt();
    ASSERT_GT(added, 0);
    EXPECT_EQ(node(added)->checkState(0), Qt::Checked);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM User_Activities WHERE Person_ID = 1 "
                                   "AND Activity_ID = %1")
                        .arg(added)),
              1);

    while (inner() < 4)
        next();
    ASSERT_EQ(title(4), "Shopping : Grocery shopping");
    click("CommandMoreLocations");
    EXPECT_EQ(rows("SELECT Activity_ID, Location_ID FROM User_Act_Loc"), QStringList{"125|205"});
}

} // namespace

namespace {

TEST_F(InterviewActivitiesTest, MoreLocationsLeftWithoutSelectAddsNoPlace)
{
    // The member highlights "I don't know" and leaves by Esc or the close box.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "close box");
        // Counts the openings, because a dialog that never appeared would also leave the table
        // empty.
        int shown = 0;
        setModalRunner([&](QDialog &d) {
            auto *select = qobject_cast<frmDialogSelectLocation *>(&d);
            if (!select) {
                d.reject();
                return d.result();
            }
            ++shown;
            // The dialog must be visible for the tree to have a layout; the rectangle and the
            // click below depend on it.
            select->show();
            QTreeWidgetItem *unknown = select->node(QStringLiteral("X101"));
            if (!unknown) {
                ADD_FAILURE() << "no I don't know node";
                select->reject();
                return select->result();
            }
            // The rectangle is in viewport coordinates, so the click goes to the viewport and not
            // to the tree widget.
            const QRect at = select->TreeViewLocation->visualItemRect(unknown);
            QTest::mouseClick(select->TreeViewLocation->viewport(), Qt::LeftButton, Qt::NoModifier,
                              at.center());
            // The key is sent to the tree and reaches the dialog from there, which closes it as
            // rejected.
            if (byEscape)
                QTest::keyClick(select->TreeViewLocation, Qt::Key_Escape);
            else
                EXPECT_TRUE(closeByTitleBar(select));
            return select->result();
        });
        // The second pass is already on page 4 and skips this loop. It can reuse the page because
        // the first pass left no place behind.
        while (inner() < 4)
            next();
        click("CommandMoreLocations");
        EXPECT_EQ(shown, 1);
        // A highlighted node is not a choice: without the select button nothing is stored or
        // listed.
        EXPECT_EQ(rows("SELECT Activity_ID, Location_ID FROM User_Act_Loc"), QStringList{});
        EXPECT_EQ(c<QListWidget>("ListUserActLoc")->count(), 0);
    }
}

} // namespace
