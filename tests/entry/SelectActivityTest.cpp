/*
 * Drives the activity selection dialog and its add dialog against the fixture's database, checking
 * which node is highlighted, which message appears and what lands in Activities, Users and
 * User_Activities. A typical check builds a dialog, sets its public ids, calls load(), works the
 * named controls as a member would and reads the ids and tables back. The nested add dialog runs
 * through the fixture's modal runner, so its driver must be registered before the click that opens
 * it. Replies to message boxes are likewise queued in prompts ahead of the click that asks for
 * them.
 */
#include "EntryFixture.h"
#include "entry/frmDialogLocation.h"
#include "entry/frmDialogSelectLocation.h"
#include "windowkit/HelpKey.h"

#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogSelectActivity.h"
#include "schedule/views/ActivityTreeView.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace vanto;

namespace {

// Adds activities with awkward owners and texts to the sample, plus helpers that address tree
// nodes by key.
class SelectActivityTest : public EntryFixture
{
protected:
    void SetUp() override
    {
        // Must run first: it creates the Users rows and the current member 12/3 that the rows
        // below belong to.
        EntryFixture::SetUp();
        // 12002001 is household 12, member 002, number 001, so it is private to member 2. The
        // other two are shared, with owner 0/0, and carry a percent sign and an apostrophe for the
        // search test to find.
        exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
             "Abstraction_Level, Owner_Group, Owner_Person) VALUES "
             "(12002001, 'Model trains', 6, 2, 12, 2), "
             "(185, '50% off sale', 3, 2, 0, 0), "
             "(186, 'Bob''s bike shop', 3, 2, 0, 0)");
        // Makes 152 typical for member 3 from the start, so that preselecting it can be seen to
        // add no second row.
        exec("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID) VALUES (12, 3, 152)");
    }

    // Gives the key of the highlighted node, an A followed by the Activity_ID, as in A152.
    QString current(const frmDialogSelectActivity &d) const
    {
        return nodeKey(d.TreeViewActivity->currentItem());
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller runs
    // on with the old highlight.
    void select(frmDialogSelectActivity &d, const QString &key)
    {
        QTreeWidgetItem *item = ActivityTreeNode(d.TreeViewActivity, key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        d.TreeViewActivity->setCurrentItem(item);
    }

    // The add dialog filled in as a member would: a category and a title.
    void addWith(const QString &category, const QString &title)
    {
        // Category and title are captured by value because the driver runs later, after addWith()
        // has returned. Another call replaces the driver, so each addition needs its own call
        // before its click.
        drivers["frmDialogAddActivity"] = [category, title](QDialog &d) {
            auto *list = control<QListWidget>(&d, "ListActGrp");
            const auto found = list->findItems(category, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << category.toStdString();
            list->setCurrentItem(found.first());
            control<QLineEdit>(&d, "TextNewActivity")->setText(title);
            control<QPushButton>(&d, "OKButton")->click();
        };
    }
};

TEST_F(SelectActivityTest, PreselectsTheEventsActivity)
{
    // becomesTypical marks the case in which load() itself adds a User_Activities row for member
    // 3, before anything is selected. Activity 133 gains no row, and 152 keeps the one from
    // SetUp().
    struct Case
    {
        const char *name;
        qint32 activity;
        const char *selected;
        bool becomesTypical;
    } cases[] = {
        {"typical activity", 152, "A152", false},
        {"folded under Other", 133, "A133", false},
        {"another member's activity", 12002001, "A12002001", true},
        {"none", 0, "A1", false},
    };
    // The cases share one database, so the row that the third case adds is still there for the
    // dialog after the loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmDialogSelectActivity d;
        d.ActivityId = c.activity;
        d.load();
        EXPECT_EQ(current(d), c.selected);
        // Expects 1 for 152 and for 12002001, and 0 for 133 and for no activity.
        EXPECT_EQ(scalar(QString("SELECT count(*) FROM User_Activities WHERE Group_ID = 12 AND "
                                 "Person_ID = 3 AND Activity_ID = %1")
                             .arg(c.activity))
                      .toInt(),
                  c.becomesTypical || c.activity == 152 ? 1 : 0);
        QTreeWidgetItem *item = d.TreeViewActivity->currentItem();
        ASSERT_NE(item, nullptr);
        // A preselected activity needs its parent open to be seen. With no activity, A1 is
        // highlighted but stays folded.
        if (c.activity > 0) {
            EXPECT_TRUE(item->parent()->isExpanded()) << "the node is in sight";
        } else {
            EXPECT_FALSE(item->isExpanded());
        }
    }
    // Another member's activity is shown as one of this member's own.
    frmDialogSelectActivity d;
    d.load();
    // Member 2's activity is found because the loop made it typical for member 3. In the search
    // test, where that has not happened, "model" finds nothing.
    QTreeWidgetItem *trains = ActivityTreeNode(d.TreeViewActivity, "A12002001");
    ASSERT_NE(trains, nullptr);
    EXPECT_EQ(nodeKey(trains->parent()), "A6");
    EXPECT_EQ(trains->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(prompts.shown().size(), 0);
}

TEST_F(SelectActivityTest, UnknownActivityIsReportedAndTheFirstNodeSelected)
{
    frmDialogSelectActivity d;
    // An id that Activities doesn't hold must not be made typical the way another member's
    // activity is, or User_Activities would refer to a row that doesn't exist.
    d.ActivityId = 4242;
    d.load();
    EXPECT_EQ(texts(), QStringList{"Internal Error 0502: Invalid Activity Id 4242"});
    EXPECT_EQ(current(d), "A1");
    EXPECT_EQ(scalar("SELECT count(*) FROM User_Activities WHERE Activity_ID = 4242").toInt(), 0);
}

TEST_F(SelectActivityTest, SelectRefusesActivityGroupsAndTakesActivities)
{
    // The size of an id doesn't tell a group from an activity: 199 and 1099 are refused as groups,
    // while 133 and 152 are taken.
    struct Case
    {
        const char *key;
        bool accepted;
    } cases[] = {{"A3", false}, {"A199", false}, {"A1099", false}, {"A133", true}, {"A152", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        prompts.clear();
        frmDialogSelectActivity d;
        // None of the keys stands for 1001, so finding it unchanged after a refusal shows that
        // nothing was written to ActivityId.
        d.ActivityId = 1001;
        d.load();
        select(d, c.key);
        control<QPushButton>(&d, "CommandSelect")->click();
        if (c.accepted) {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(QString("A%1").arg(d.ActivityId), c.key);
            EXPECT_TRUE(prompts.shown().isEmpty());
        } else {
            EXPECT_EQ(d.ActivityId, 1001);
            EXPECT_EQ(texts(), QStringList{"You've selected an 'activity group'.  Please select a "
                                           "specific 'activity'."});
        }
    }
    // Cancel leaves the activity as it came in.
    frmDialogSelectActivity d;
    d.ActivityId = 152;
    d.load();
    select(d, "A133");
    control<QPushButton>(&d, "CommandCancel")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.ActivityId, 152);
}

TEST_F(SelectActivityTest, SearchMatchesTheTextLiterallyAndStepsOnWhenAsked)
{
    // As wildcards of an SQL LIKE, % and _ would match almost any text. Here % has to find "50%
    // off sale" and _ has to find nothing. The other cases cover a quote, letter case and
    // surrounding blanks.
    struct Case
    {
        const char *text;
        QList<MsgAnswer> answers; // to "Search the next record?"
        const char *selected;     // "" when nothing was found
        // Counts the "Search the next record?" boxes. "shop" is asked about at three hits, and the
        // No at the third leaves A126 highlighted; "%" settles on its hit without asking.
        int questions;
    } cases[] = {
        {"%", {}, "A185", 0},
        {"'", {}, "A186", 0},
        {"_", {}, "", 0},
        {"model", {}, "", 0}, // member 2's own activity
        {"SHOP", {MsgAnswer::No}, "A186", 1},
        // Bob's bike shop, Grocery shopping, Shopping for clothes and shoes ...
        {"shop", {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No}, "A126", 3},
        {"  reading ", {}, "A155", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        // Queued before the click, because click() returns only after the search has asked its
        // questions.
        for (MsgAnswer a : c.answers)
            prompts.answer(a);
        frmDialogSelectActivity d;
        d.ActivityId = 0;
        d.load();
        control<QLineEdit>(&d, "txtActivity")->setText(c.text);
        control<QPushButton>(&d, "cmdSearch")->click();
        // A search without a hit leaves the highlight where load() put it.
        if (*c.selected == 0) {
            EXPECT_EQ(current(d), "A1");
            EXPECT_EQ(texts(), QStringList{"No record found. Please try again."});
            continue;
        }
        EXPECT_EQ(current(d), c.selected);
        ASSERT_EQ(prompts.shown().size(), c.questions);
        for (const auto &s : prompts.shown()) {
            EXPECT_EQ(s.title, "Search Activity");
            EXPECT_EQ(s.text, "Search the next record?");
            EXPECT_EQ(s.buttons, MsgButtons::YesNo);
        }
        // An answer left over would mean that the search stopped asking sooner than the case
        // expects.
        EXPECT_TRUE(prompts.scriptUsedUp());
    }
    // Nothing typed: nothing happens.
    prompts.clear();
    frmDialogSelectActivity d;
    d.load();
    // Blanks count as nothing typed, so not even the "No record found" message may appear.
    control<QLineEdit>(&d, "txtActivity")->setText("   ");
    control<QPushButton>(&d, "cmdSearch")->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM Activities").toInt(),
              scalar("SELECT count(*) FROM Activities WHERE Activity_ID > 0").toInt());
}

TEST_F(SelectActivityTest, AddsPrivateActivitiesNumberedPerMember)
{
    frmDialogSelectActivity d;
    d.load();
    addWith("Social", "Choir practice");
    control<QPushButton>(&d, "CommandAddNewActivity")->click();
    // Quotes and a semicolon in the title must reach the table as plain text, character for
    // character.
    addWith("Recreation", "Bob's \"quiz\" night; DROP TABLE Activities");
    control<QPushButton>(&d, "CommandAddNewActivity")->click();
    EXPECT_EQ(shownDialogs, (QStringList{"frmDialogAddActivity", "frmDialogAddActivity"}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << texts().join('|').toStdString();

    // The id is made of household, member and a running number: 12, 003 and 001 give 12003001, and
    // the second addition gets 12003002. The parent is the chosen category, 5 for Social and 6 for
    // Recreation.
    struct Row
    {
        qint32 id;
        int parent;
        const char *text;
    } rows[] = {{12003001, 5, "Choir practice"},
                {12003002, 6, "Bob's \"quiz\" night; DROP TABLE Activities"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        // Joins the columns so that one comparison covers the row. In SQL a NULL operand makes the
        // whole || result NULL, so this also requires each of these columns to be filled.
        EXPECT_EQ(scalar(QString("SELECT Parent_ID || '|' || Abstraction_Level || '|' || "
                                 "Owner_Group || '|' || Owner_Person || '|' || Always_Checked || "
                                 "'|' || Activity_Description FROM Activities WHERE "
                                 "Activity_ID = %1")
                             .arg(r.id))
                      .toString(),
                  QString("%1|2|12|3|0|%2").arg(r.parent).arg(r.text));
    }
    // The counter started as NULL and stands at 2 after two additions. Member 2's stays NULL,
    // since numbers are counted per member and not per household.
    EXPECT_EQ(
        scalar("SELECT Last_Activity_Id FROM Users WHERE Group_ID = 12 AND Person_ID = 3").toInt(),
        2);
    EXPECT_TRUE(scalar("SELECT Last_Activity_Id FROM Users WHERE Group_ID = 12 AND Person_ID = 2")
                    .isNull());
    // The tree was rebuilt and stands on the new activity, ready to select.
    EXPECT_EQ(current(d), "A12003002");
    control<QPushButton>(&d, "CommandSelect")->click();
    EXPECT_EQ(d.ActivityId, 12003002);
}

TEST_F(SelectActivityTest, AddActivityRefusals)
{
    // Setup statements are not undone between cases, so the one that uses up the numbers comes
    // last. With three digits for the number, 999 is the highest: 1000 would turn 12003000 into
    // 12004000, which falls in member 4's range.
    struct Case
    {
        const char *name;
        const char *setup;
        qint16 person;
        const char *title;
        const char *message;
        bool staysOpen;
    } cases[] = {
        {"no title", "", 3, "   ", "Please enter a title for this activity.", true},
        {"no Users row", "", 7, "Knitting",
         "Error 937:  Users table doesn't contain user number. 7\r\nPlease report this error.",
         false},
        {"numbers used up", "UPDATE Users SET Last_Activity_Id = 999 WHERE Person_ID = 3", 3,
         "Knitting",
         "Vanto cannot number another activity of this member. It was not saved.\r\n\r\nPlease "
         "call the survey staff.",
         false},
    };
    const int before = scalar("SELECT count(*) FROM Activities").toInt();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        if (*c.setup)
            exec(c.setup);
        // Read after the setup and before the click: NULL in the first two cases, 999 in the
        // third. A refusal must not use up a number.
        const QVariant counter =
            scalar("SELECT Last_Activity_Id FROM Users WHERE Group_ID = 12 AND Person_ID = 3");
        frmDialogAddActivity d;
        d.PersId = c.person;
        d.load();
        control<QLineEdit>(&d, "TextNewActivity")->setText(c.title);
        control<QPushButton>(&d, "OKButton")->click();
        EXPECT_EQ(texts(), QStringList{c.message});
        EXPECT_EQ(d.ActId, -1);
        EXPECT_EQ(d.result(), c.staysOpen ? 0 : int(QDialog::Rejected));
        EXPECT_EQ(scalar("SELECT count(*) FROM Activities").toInt(), before);
        EXPECT_EQ(
            scalar("SELECT Last_Activity_Id FROM Users WHERE Group_ID = 12 AND Person_ID = 3"),
            counter);
    }
    EXPECT_EQ(prompts.shown().value(0).title, "Vanto");

    // Cancel adds nothing.
    frmDialogAddActivity d;
    d.PersId = 3;
    d.load();
    control<QLineEdit>(&d, "TextNewActivity")->setText("Knitting");
    control<QPushButton>(&d, "CancelButton")->click();
    EXPECT_EQ(d.ActId, -1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Activities").toInt(), before);
}

TEST_F(SelectActivityTest, AddActivityListsCategoriesButUnspecified)
{
    frmDialogAddActivity d;
    d.PersId = 3;
    d.load();
    auto *list = control<QListWidget>(&d, "ListActGrp");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // Ordered by name and not by id: Recreation, which is 6, comes before Social, which is 5.
    EXPECT_EQ(names, (QStringList{"Household chores", "Only for Children", "Personal business",
                                  "Personal care", "Recreation", "Shopping", "Social", "Travel",
                                  "Work/School"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(d.windowTitle(), "Add an activity not in the list");
    // Writes a file only when VANTO_PICTURES names a folder; otherwise it does nothing.
    picture(d, "frmDialogAddActivity");

    // Takes the groups off level 1 but spares activity 10. load() must still report that there are
    // no groups, so 10 doesn't count as one.
    exec("UPDATE Activities SET Abstraction_Level = 2 WHERE Abstraction_Level = 1 AND "
         "Activity_ID <> 10");
    frmDialogAddActivity empty;
    empty.load();
    EXPECT_EQ(texts(), QStringList{"Error 928:  Activity table doesn't contain any groups.\r\n"
                                   "Please report this error."});
}

TEST_F(SelectActivityTest, TextsAndHelp)
{
    frmDialogSelectActivity d;
    d.load();
    EXPECT_EQ(d.windowTitle(), "Select Activity");
    EXPECT_EQ(control<QPushButton>(&d, "CommandAddNewActivity")->toolTip(),
              "Click to add a new activity");
    EXPECT_TRUE(control<QPushButton>(&d, "CommandSelect")->isDefault());
    EXPECT_EQ(d.LabelSteps.size(), 6);
    d.resize(d.size());
    picture(d, "frmDialogSelectActivity");
    control<QPushButton>(&d, "CommandHelp_SelAct")->click();
    // The page is named after the help topic: 2040 here and in the F1 test below.
    EXPECT_EQ(helpPage(), "2040.html");
    frmDialogAddActivity add;
    // Help has to work even on a dialog that was not loaded.
    control<QPushButton>(&add, "cmd_Help_AddAct")->click();
    EXPECT_EQ(helpPage(), "1770.html");
}

TEST_F(SelectActivityTest, F1OpensTheTopicOfEachEntryDialog)
{
    frmDialogSelectActivity selectActivity;
    frmDialogAddActivity addActivity;
    frmDialogSelectLocation selectLocation;
    frmDialogLocation location;
    const struct
    {
        QWidget *window;
        int topic;
    } cases[] = {
        {&selectActivity, 2040}, {&addActivity, 1770}, {&selectLocation, 1860}, {&location, 850}};
    for (const auto &c : cases) {
        // The topic is asked for the window and for a child that can hold the focus, since a key
        // press arrives at the focused control.
        EXPECT_EQ(helpTopicFor(c.window), c.topic) << c.window->objectName().toStdString();
        for (QWidget *child : c.window->findChildren<QWidget *>()) {
            // Passes over children that can't take the focus and those that sit in a window of
            // their own. The first one that fits stands for the dialog, hence the break.
            if (child->focusPolicy() != Qt::NoFocus && child->window() == c.window) {
                EXPECT_EQ(helpTopicFor(child), c.topic)
                    << c.window->objectName().toStdString() << " from "
                    << child->objectName().toStdString();
                break;
            }
        }
    }
}

} // namespace
