/*
 * Drives the interview dialog page by page for household 12 and checks after each step which page
 * is shown, which prompts appeared and what the tables hold. The fixture's open() brings up the
 * dialog, on the household page or, with a member's id, on that member's info page, and next() and
 * back() press the wizard buttons. Since leaving a page stores it, many tests fill controls, turn
 * the page and query the row. The prompts are recorded across steps, so a test calls
 * prompts.clear() before it counts the messages of one step.
 */
#include "Gestures.h"
#include "InterviewFixture.h"

#include "interview/GridExampleRow.h"
#include "util/ProgramTranslations.h"
#include "windowkit/HelpKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTest>

using namespace vanto;
using vanto::MsgAnswer;

namespace {

class InterviewDialogTest : public InterviewDialogFixture
{
};

TEST_F(InterviewDialogTest, NewHouseholdOpensOnTheHouseholdPageWithOnlyTheWizardButtons)
{
    open();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(dialog->windowTitle(), "Initial Interview ");
    EXPECT_TRUE(c<QAbstractButton>("CommandNext")->isEnabled());
    EXPECT_FALSE(c<QAbstractButton>("CommandBack")->isEnabled());
    EXPECT_FALSE(c<QAbstractButton>("CommandFinish")->isEnabled());
    EXPECT_EQ(c<QAbstractButton>("CommandNext")->text(), "Next   >");
    EXPECT_EQ(c<QAbstractButton>("CommandBack")->text(), "<  Back");
    EXPECT_EQ(c<QAbstractButton>("CommandExit")->text(), "Exit for now and continue later");
    EXPECT_FALSE(c<QAbstractButton>("CommandExit")->isHidden());
    // The pages sit in tab widgets, but the bar is hidden and the tabs carry no text, so a user
    // can't jump past the checks that Next and Back make.
    for (const char *tabs : {"SSTabPreferences", "SSTabActivities"}) {
        auto *t = c<QTabWidget>(tabs);
        EXPECT_FALSE(t->tabBar()->isVisible()) << tabs;
        for (int i = 0; i < t->count(); ++i)
            EXPECT_TRUE(t->tabText(i).isEmpty()) << tabs << i;
    }
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // close() is refused silently: it returns false, the dialog stays and no prompt explains it.
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
    shot("page0-household");
}

TEST_F(InterviewDialogTest, HouseholdPageIsStoredWhenLeftAndShownAgainOnBack)
{
    open();
    // An untouched page leaves InterviewBeginDate NULL. The date is set when the page is left with
    // entries, further down.
    next(); // nothing typed: nothing stored, no begin date
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(scalar("SELECT InterviewBeginDate FROM Groups WHERE Group_ID = 12").isNull());
    back();
    // The quotes in the address have to survive the way into the SQL statement and back into the
    // field.
    c<QLineEdit>("Text1")->setText("12 Elm St. 'B'");
    c<QLineEdit>("Text2")->setText("Halden");
    c<QLineEdit>("TextHomeState")->setText("CA");
    c<QLineEdit>("Text8")->setText("95710");
    // Stored as ids, in the order of the query: Rent 3, apartment 4, 1 to 2 years 3, undisclosed
    // 1.
    choose("DataCombo6", "Rent");
    choose("DataCombo7", "Apartment or condominium");
    choose("DataCombo8", "1 to 2 years");
    choose("DataCombo5", "(Undisclosed/NA)");
    next();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(rows("SELECT Street_Num, City, State, Zip, Home_Ownership_ID, Home_Type_ID, "
                   "Years_Residence_ID, Income_ID, InterviewBeginDate FROM Groups WHERE "
                   "Group_ID = 12"),
              QStringList{"12 Elm St. 'B'|Halden|CA|95710|3|4|3|1|2024-05-15 10:00:00"});
    back();
    EXPECT_EQ(c<QLineEdit>("Text1")->text(), "12 Elm St. 'B'");
    EXPECT_EQ(c<QComboBox>("DataCombo6")->currentText(), "Rent");
}

TEST_F(InterviewDialogTest, FrequentLocationsAreCopiedOnceAndRemoved)
{
    open();
    next();
    shot("page1-locations");
    selectRow("DataGrid1", "Home");
    click("CommandCopyLocation");
    selectRow("DataGrid1", "Fairfield Market");
    click("CommandCopyLocation");
    EXPECT_EQ(c<QTableWidget>("DataGridFreqLocations")->rowCount(), 2);
    // Home is copied a second time: the message appears and no row is added. After Fairfield
    // Market is removed, the one row left is Home, location 1, for group 12.
    selectRow("DataGrid1", "Home");
    click("CommandCopyLocation");
    EXPECT_EQ(prompts.lastText(), "This location has already been added to your list.");
    EXPECT_EQ(titles(), QStringList{"Copy Location Message"});
    selectRow("DataGridFreqLocations", "Fairfield Market");
    click("CommandRemoveLocation");
    EXPECT_EQ(rows("SELECT Group_ID, Location_ID FROM Groups_Locations"), QStringList{"12|1"});
    EXPECT_EQ(c<QTableWidget>("DataGridFreqLocations")->rowCount(), 1);
}

TEST_F(InterviewDialogTest, VehiclesNeedMakeModelAndYearInBothDirections)
{
    open();
    next();
    next();
    ASSERT_EQ(page(), 2);
    EXPECT_EQ(c<QLineEdit>("txtTARNPassword")->echoMode(), QLineEdit::Password);

    // An empty vehicle list makes Next ask for confirmation, and No keeps the page. The Yes case
    // is in the test that deletes a vehicle.
    prompts.answer(MsgAnswer::No);
    next();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(titles(), QStringList{"Are you sure you have no vehicle?"});

    click("CommandAddVehicle");
    auto *grid = c<QTableWidget>("DataGridVehicles");
    ASSERT_EQ(grid->rowCount(), 1);
    // The id is proposed by the program: group 12 followed by 01.
    EXPECT_EQ(grid->item(0, 0)->text(), "1201");
    grid->item(0, 1)->setText("Toyota");
    grid->item(0, 2)->setText("Camry");
    // Make and model are filled but the year is still missing. Next and Back are both refused,
    // each with its own message, so the title is expected twice.
    prompts.clear();
    next();
    back();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(titles(), (QStringList{"No Make, Model or Manufacture_Year",
                                     "No Make, Model or Manufacture_Year"}));

    grid->item(0, 3)->setText("1988");
    grid->item(0, 4)->setText("5");
    // Column 5 holds a combo box as a cell widget and no text item, so it is set through the box.
    // "Passenger car" is stored as type 2.
    auto *type = qobject_cast<QComboBox *>(grid->cellWidget(0, 5));
    ASSERT_NE(type, nullptr);
    type->setCurrentIndex(type->findText("Passenger car"));
    grid->item(0, 6)->setText("51002");
    c<QLineEdit>("txtTARNUserID")->setText("hh12");
    // The apostrophe checks that the text reaches the database unharmed by SQL quoting.
    c<QLineEdit>("txtTARNPassword")->setText("pa'ss");
    shot("page2-vehicles-grid");
    next();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(rows("SELECT Vehicle_ID, Group_ID, Make, Model, Manufacture_Year, Seats, "
                   "Vehicle_Type_ID, EDCU_ID FROM Vehicles"),
              QStringList{"1201|12|Toyota|Camry|1988|5|2|51002"});
    EXPECT_EQ(rows("SELECT TARN_UserID, TARN_Password FROM Groups WHERE Group_ID = 12"),
              QStringList{"hh12|pa'ss"});
}

TEST_F(InterviewDialogTest, VehicleExampleValuesStandUnderTheirColumns)
{
    open();
    next();
    next();
    ASSERT_EQ(page(), 2);
    // Lets the pending layout events run; the positions measured below would otherwise not be
    // final.
    QApplication::processEvents();
    auto *example = c<GridExampleRow>("LabelVehicleExample");
    EXPECT_EQ(example->text(), "Example: Toyota                   Camry                    1988  "
                               "             5             2");
    auto *grid = c<QTableWidget>("DataGridVehicles");
    const QStringList under = {"Make", "Model", "Year", "Seats", "Vehicle Type"};
    ASSERT_EQ(example->values().size(), under.size());
    const QHeaderView *header = grid->horizontalHeader();
    for (int i = 0; i < under.size(); ++i) {
        QLabel *value = example->values()[i];
        SCOPED_TRACE(value->text().toStdString());
        // Column 0 is the vehicle id and has no example, so value 0, the make, belongs under
        // column 1.
        const int column = i + 1;
        EXPECT_EQ(grid->horizontalHeaderItem(column)->text(), under[i]);
        EXPECT_TRUE(value->isVisible());
        // Brings the column's left edge into dialog coordinates, the same as used for the label,
        // so the two can be compared. The viewport's origin takes in the grid's frame and row
        // header, and the section position takes in any scrolling.
        const int left = grid->viewport()->mapTo(dialog.get(), QPoint(0, 0)).x() +
                         header->sectionViewportPosition(column);
        const int x = value->mapTo(dialog.get(), QPoint(0, 0)).x();
        EXPECT_GE(x, left);
        // The right edge may touch the column's edge but not cross it: for a column starting at
        // 100 and 80 wide, a label may end at 180 but not at 181.
        EXPECT_LT(x + value->width(), left + header->sectionSize(column) + 1);
    }
    shot("interview-vehicles");
}

TEST_F(InterviewDialogTest, VehicleDeletedAndNoVehicleConfirmed)
{
    open();
    next();
    next();
    click("CommandAddVehicle");
    click("CommandDeleteVehicle");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vehicles"), 0);
    // The first delete removes the new row without a question; the second finds the grid empty and
    // says so.
    click("CommandDeleteVehicle");
    EXPECT_EQ(titles(), QStringList{"Nothing to delete"});
    prompts.answer(MsgAnswer::Yes);
    next();
    EXPECT_EQ(page(), 3);
}

TEST_F(InterviewDialogTest, MembersAreAddedByNameAndTheFirstIsInterviewedFirst)
{
    open();
    next();
    next();
    prompts.answer(MsgAnswer::Yes); // no vehicle
    next();
    ASSERT_EQ(page(), 3);
    EXPECT_EQ(titles().size(), 1) << "only the vehicles page asks";
    prompts.clear();
    // Without members the page can be left in neither direction, and both buttons give the same
    // text.
    next();
    back();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(texts(),
              (QStringList{"Please press the [Add Person] button and add the household members",
                           "Please press the [Add Person] button and add the household members"}));

    prompts.clear();
    // An empty name adds nobody. The prompt closes with the advice to press the button again, and
    // Users stays empty.
    prompts.type(QString());
    click("CommandAddPerson");
    EXPECT_EQ(prompts.shown().at(0).title, "Enter Name");
    EXPECT_EQ(prompts.lastText(),
              "If you want to add another person, please click [Add Person] again");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Users"), 0);

    prompts.type("Ann");
    click("CommandAddPerson");
    prompts.type("Bob");
    click("CommandAddPerson");
    EXPECT_EQ(c<QTableWidget>("DataGridNames")->rowCount(), 2);
    // The selection is on the first member although Bob was added last. Next starts with the
    // selected row, so Ann is interviewed first and is the one who gets a begin date.
    EXPECT_EQ(c<QTableWidget>("DataGridNames")->currentRow(), 0);
    shot("page3-members");
    next();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(c<QLineEdit>("TextMemberName")->text(), "Ann");
    EXPECT_EQ(rows("SELECT Person_ID, InterviewBeginDate FROM Users ORDER BY Person_ID"),
              (QStringList{"1|2024-05-15 10:00:00", "2|NULL"}));
}

TEST_F(InterviewDialogTest, MemberInfoIsStoredAndItsChecksKeepThePage)
{
    addMember(1, "Ann");
    // Takes the name away again before the dialog opens, so the missing-name check has something
    // to find.
    exec("UPDATE Users SET First_Name = NULL");
    open(1);
    ASSERT_EQ(page(), 4);
    prompts.clear();

    choose("Combo4", "Female");
    // The second character is the letter o, not a zero, so the age is not a number and leaving the
    // page is refused.
    c<QComboBox>("Combo3")->setEditText("4o");
    c<QCheckBox>("Check1")->setChecked(true);
    choose("DataCombo1", "Head of household");
    choose("DataCombo2", "Graduate degree");
    choose("DataCombo3", "Employed full-time");
    c<QComboBox>("Combo5")->setEditText("40");
    choose("DataCombo4", "Sales");
    choose("DataComboStudentStatus", "Not a student");
    // The student fields follow the status: disabled for "Not a student", enabled as soon as a
    // student status is chosen.
    EXPECT_FALSE(c<QGroupBox>("FrameStudentInfo")->isEnabled());
    choose("DataComboStudentStatus", "Part-time student");
    EXPECT_TRUE(c<QGroupBox>("FrameStudentInfo")->isEnabled());
    choose("DataComboStudentLevel", "Graduate school");
    c<QLineEdit>("TextSchoolName")->setText("Halden College");

    next();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(titles().value(0), "Validate");

    // With the age put right, the name is asked for next. An empty answer keeps the page; the
    // answer "Ann" further down lets it go.
    c<QComboBox>("Combo3")->setEditText("40");
    prompts.clear();
    prompts.type(QString());
    next();
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(titles(), QStringList{"Name Missing"});

    prompts.type("Ann");
    next();
    EXPECT_EQ(page(), 5);
    // Most choices are stored as ids, such as part-time student 4 and graduate school 8, but
    // gender and occupation as text. School_City was never filled and stays NULL.
    EXPECT_EQ(rows("SELECT First_Name, Gender, Age, Licensed_to_Drive, Family_Role_ID, "
                   "Education_Level_ID, Employment_Status_ID, Wkly_Work_Hrs, Occupation, "
                   "Student_Status_ID, Student_Level_ID, School_Name, School_City FROM Users"),
              QStringList{"Ann|Female|40|1|2|6|2|40|Sales|4|8|Halden College|NULL"});
    EXPECT_EQ(c<QLineEdit>("TextActivityPerson")->text(), "Ann");
    EXPECT_EQ(dialog->CurPersonId, 1);
}

// The catalogue's row 10 asks for the text in any language.
TEST_F(InterviewDialogTest, OtherOccupationOfASpanishCatalogueAsksForTheText)
{
    // Changes the description and leaves the id at 10, so the prompt can't depend on the English
    // wording.
    exec("UPDATE Occupation SET Occupation_Desc = 'Otra (especifique)' WHERE Occupation_ID = 10");
    addMember(1, "Ana");
    open(1);
    prompts.clear();
    // An ordinary occupation must not ask anything; this shows that the prompt below belongs to
    // row 10.
    choose("DataCombo4", "Sales");
    EXPECT_TRUE(titles().isEmpty());
    choose("DataCombo4", "Otra (especifique)");
    EXPECT_EQ(prompts.lastText(), "Please type in your occupation.");
}

// The answer is shown in the survey's language and stored in one set of
// values, so the analysis reads the same word from every household.
TEST_F(InterviewDialogTest, GenderIsShownInSpanishAndStoredInEnglish)
{
    // The destructor takes the translation out again even when a failed ASSERT leaves the test
    // early, so later tests run in English.
    struct Spanish
    {
        Spanish() { installed = vanto::installProgramTranslations(QStringLiteral("es")); }
        ~Spanish() { vanto::removeProgramTranslations(); }
        bool installed = false;
    } spanish;
    ASSERT_TRUE(spanish.installed);
    addMember(1, "Ana");
    open(1);
    auto *gender = c<QComboBox>("Combo4");
    gender->setFocus();
    // Typed with real key strokes and not set by index: "Fem" has to select "Femenino" as it would
    // for a user.
    QTest::keyClicks(gender, "Fem");
    ASSERT_EQ(gender->currentText(), "Femenino");
    next();
    EXPECT_EQ(scalar("SELECT Gender FROM Users").toString(), "Female");
    // Opened again to check the way back: the stored "Female" has to be shown as "Femenino".
    open(1);
    EXPECT_EQ(c<QComboBox>("Combo4")->currentText(), "Femenino");
}

TEST_F(InterviewDialogTest, OtherOccupationAsksForTheText)
{
    addMember(1, "Ann");
    open(1);
    prompts.clear();
    choose("DataCombo4", "Other (specify)");
    EXPECT_EQ(titles(), QStringList{"VANTO! Initial Interview"});
    EXPECT_EQ(prompts.lastText(), "Please type in your occupation.");
    // The text typed after the prompt is what gets stored, in place of the entry "Other
    // (specify)".
    c<QComboBox>("DataCombo4")->setEditText("Luthier");
    choose("DataComboStudentStatus", "Full-time student");
    shot("page4-member-info");
    next();
    EXPECT_EQ(scalar("SELECT Occupation FROM Users").toString(), "Luthier");
}

} // namespace

namespace {

TEST_F(InterviewDialogTest, ExitForNowStoresThePageShown)
{
    open();
    c<QLineEdit>("Text2")->setText("Marisport");
    // Leaving this way stores the current page as Next would and ends with Accepted, after a
    // single notice.
    click("CommandExit");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(titles(), QStringList{"Vanto"});
    EXPECT_EQ(scalar("SELECT City FROM Groups WHERE Group_ID = 12").toString(), "Marisport");
}

TEST_F(InterviewDialogTest, ExitForNowOnAPageWhoseChecksFailStays)
{
    open();
    next();
    next();
    // The new vehicle has no make, model or year. Exit runs the same checks as Next, so the dialog
    // stays open.
    click("CommandAddVehicle");
    click("CommandExit");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(titles(), QStringList{"No Make, Model or Manufacture_Year"});
}

TEST_F(InterviewDialogTest, NewPlaceShowsInBothListsOfFrequentPlaces)
{
    open();
    next();
    // Replaces the prompt with one that writes the rows and returns false. It refreshes no grid
    // itself, so the new place can only appear if the page rebinds its lists afterwards, including
    // the one on the activities tab.
    setNewLocationPrompt([this](QWidget *) {
        exec("INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group) "
             "VALUES (1200001, 'Grandma''s house', 12)");
        exec("INSERT INTO Groups_Locations (Group_ID, Location_ID) VALUES (12, 1200001)");
        return false;
    });
    click("CommandEditLocation");
    EXPECT_EQ(c<QTableWidget>("DataGridFreqLocations")->rowCount(), 1);
    EXPECT_EQ(c<QTableWidget>("DataGridFreqLocInActTab")->rowCount(), 1);
    EXPECT_EQ(c<QTableWidget>("DataGridFreqLocations")->item(0, 0)->text(), "Grandma's house");
    selectRow("DataGrid1", "Grandma's house");
}

TEST_F(InterviewDialogTest, AnEmptyNewPlaceNameRebindsTheFrequentPlacesOnce)
{
    open();
    next();
    int rebinds = 0;
    // Counts the rebinds through the hook. Together with the test above, this pins both sides: the
    // lists are refreshed after a new place, but not twice.
    setFrequentLocationGridBinder([&] { ++rebinds; });
    prompts.type("");
    click("CommandEditLocation");
    EXPECT_EQ(titles().value(1), "Operation Canceled");
    EXPECT_EQ(rebinds, 1) << "the prompt rebound them; the page's own rebind is skipped";
}

} // namespace

namespace {

TEST_F(InterviewDialogTest, PageThatCannotBeStoredStaysWithTheDepartMessages)
{
    open();
    // Makes each update of Groups fail with a text of its own, so the test can tell that the
    // database's message reaches the user unchanged.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON Groups BEGIN SELECT RAISE(ABORT, 'the file "
         "is read-only'); END");
    c<QLineEdit>("Text2")->setText("Halden");
    next();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(titles(), (QStringList{"Depart", "Vanto"}));
    EXPECT_EQ(texts().value(0), "the file is read-only");
    // The entry was kept on the page through the failure, so the same press of Next stores it once
    // updates work again.
    exec("DROP TRIGGER refuse");
    next();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(scalar("SELECT City FROM Groups WHERE Group_ID = 12").toString(), "Halden");
}

TEST_F(InterviewDialogTest, F1OnAPageOpensTheTopicOfItsHelpButton)
{
    open();
    const struct
    {
        const char *button;
        int topic;
    } pages[] = {{"CommandHelpHousehold", 720},  {"CommandHelpLocations", 770},
                 {"CommandHelpVehicles", 760},   {"CommandHelpMembers", 940},
                 {"CommandHelpMemberInfo", 750}, {"CommandHelpAct0", 950}};
    for (const auto &p : pages) {
        // Anything on the page with the focus finds the page's topic.
        QWidget *page = c<QWidget>(p.button)->parentWidget();
        // Climbs from the button to the nearest container that carries a HelpTopic; that container
        // counts as the page.
        while (page && page->property("HelpTopic").isNull())
            page = page->parentWidget();
        ASSERT_NE(page, nullptr) << p.button;
        EXPECT_EQ(helpTopicFor(c<QWidget>(p.button)), p.topic) << p.button;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // Takes the first control that can have the focus and has no topic of its own, so its
            // answer has to come from the page around it.
            if (w->focusPolicy() != Qt::NoFocus && w->property("HelpTopic").isNull()) {
                EXPECT_EQ(helpTopicFor(w), p.topic)
                    << p.button << " from " << w->objectName().toStdString();
                break;
            }
        }
    }
}

} // namespace

namespace {

// A file that may no longer be written is told once, in plain words, and the
// interview can then be left (by "Exit for now" or the close box) without
// the page's entries.
TEST_F(InterviewDialogTest, APageThatCannotBeWrittenIsToldOnceAndTheInterviewCanBeLeft)
{
    // Each way looks its control up when it is called, because open() runs again for every pass.
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"Exit for now",
         [this] { QTest::mouseClick(c<QAbstractButton>("CommandExit"), Qt::LeftButton); }},
        {"close box", [this] { closeByTitleBar(dialog.get()); }},
    };
    for (const auto &[way, leave] : ways) {
        SCOPED_TRACE(way);
        prompts.clear();
        open();
        // SQLite then refuses writes on this connection while reads still work, so the page can be
        // shown but not stored.
        exec("PRAGMA query_only = ON");
        QLineEdit *city = c<QLineEdit>("Text2");
        city->clear();
        QTest::keyClicks(city, "Halden");
        // The failed Next shows the one message and keeps the page. It has to come before leave(),
        // which is then expected to close the dialog without telling it again.
        QTest::mouseClick(c<QAbstractButton>("CommandNext"), Qt::LeftButton);
        EXPECT_EQ(page(), 0);
        ASSERT_EQ(texts().size(), 1);
        EXPECT_TRUE(texts()[0].startsWith("What you entered on this page could not be saved."));
        EXPECT_TRUE(texts()[0].contains("may no longer write")) << texts()[0].toStdString();

        leave();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(texts().size(), 1) << "told once";
        // Writing is allowed again before the next pass opens the dialog.
        exec("PRAGMA query_only = OFF");
        // Leaving gave up the entry: the city must not have reached the table by a late store.
        EXPECT_NE(scalar("SELECT City FROM Groups WHERE Group_ID = 12").toString(), "Halden");
    }
}

} // namespace
