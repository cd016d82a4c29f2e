/*
 * Checks how a household's places are listed, chosen and added, through BuildLocationTree(), the
 * selection dialog, the place dialog and PromptNewLocation(). An addition goes from a typed name
 * and a frequency question to a new Locations row, then to the place dialog that a driver fills
 * in, and back to a reloaded tree. The row exists while that dialog is open, so cancelling has to
 * remove it, although its number stays used. Prompt replies and drivers must be in place before
 * the call or click that needs them. The map picker, grid binder and interview flag are
 * program-wide hooks, which the fixture resets around a test.
 */
#include "EntryFixture.h"
#include "Gestures.h"

#include "entry/LocationTree.h"
#include "entry/PromptNewLocation.h"
#include "entry/frmDialogLocation.h"
#include "entry/frmDialogSelectLocation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

using namespace vanto;

namespace {

// Places of household 12: a shared bakery, a gym without owner, aunt May's
// house and the office of its own, and a place of household 13. Member 3
// goes to the gym and the office for sports; the household often visits
// the office and aunt May.
class SelectLocationTest : public EntryFixture
{
protected:
    void SetUp() override
    {
        // Must run first, because it sets up the database and the household that the statements
        // below work on.
        EntryFixture::SetUp();
        // Only the fixed places of the sample stay, so every list is known.
        exec("DELETE FROM Locations WHERE Location_ID > 101");
        // Covers the owners that the tree tells apart: 12 for the household's own places, 0 and
        // NULL for shared ones, and 13 for another household's, which must not be listed.
        exec("INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group) "
             "VALUES (901, 'Corner Bakery', 0), (902, 'Aunt May''s house', 12), "
             "(903, 'gym', NULL), (904, 'Harbour shed', 13), (905, 'Office', 12)");
        // The last row belongs to member 2, so member 3 still has no place for activity 125.
        exec("INSERT INTO User_Act_Loc (Group_ID, Person_ID, Activity_ID, Location_ID) VALUES "
             "(12, 3, 152, 903), (12, 3, 152, 905), (12, 2, 125, 901)");
        // 905 is now both frequent and a place for activity 152, which makes the tree choose
        // between two groups. 901 is frequent for household 13 only and so must not count as
        // frequent here.
        exec("INSERT INTO Groups_Locations (Group_ID, Location_ID) VALUES (12, 905), (12, 902), "
             "(13, 901)");
    }

    // One line per node: key, parent, colour, text.
    static QStringList lines(const LocationTree &tree)
    {
        // Indexed by the numeric value of the node's colour, so the names must keep the order of
        // its enumerators.
        static const char *colours[] = {"default", "blue", "grey", "black"};
        QStringList out;
        for (const LocationNode &n : tree.nodes)
            out << QStringLiteral("%1 %2 %3%4 %5")
                       .arg(n.key, n.parentKey.isEmpty() ? QStringLiteral("-") : n.parentKey,
                            colours[int(n.colour)], n.bold ? QStringLiteral(" bold") : QString(),
                            n.text);
        return out;
    }

    // Reads the node's key from the item's data role UserRole + 1. An empty string means that
    // nothing is highlighted.
    static QString current(const frmDialogSelectLocation &d)
    {
        QTreeWidgetItem *item = d.TreeViewLocation->currentItem();
        return item ? item->data(0, Qt::UserRole + 1).toString() : QString();
    }

    // Tells three cases apart: "(none)" when the key isn't in the tree, an empty string for a
    // top-level node, and the parent's key otherwise. Without the first, a missing place would
    // look like a top-level one.
    QString parentOf(const frmDialogSelectLocation &d, const QString &key)
    {
        QTreeWidgetItem *item = d.node(key);
        if (!item)
            return QStringLiteral("(none)");
        return item->parent() ? item->parent()->data(0, Qt::UserRole + 1).toString() : QString();
    }

    // The location dialog filled in with one option and the given texts.
    void describeWith(int option, std::map<std::string, QString> texts)
    {
        // The texts are keyed by the object name of their field. An option of -1 leaves the radio
        // buttons alone. Both values are captured by copy, because the driver runs after this
        // helper has returned.
        drivers["frmDialogLocation"] = [option, texts](QDialog &d) {
            if (option >= 0)
                control<QRadioButton>(&d, ("OptionLocation" + std::to_string(option)).c_str())
                    ->click();
            for (const auto &[name, text] : texts)
                control<QLineEdit>(&d, name.c_str())->setText(text);
            control<QPushButton>(&d, "CommandOK")->click();
        };
    }

    QString locationRow(qint32 id)
    {
        // ifnull() puts a dash for the columns that may be empty, since a NULL in a || chain would
        // wipe out the whole string. Description, shorthand and owner have no such guard, so a row
        // without one of them compares as empty.
        return scalar(QString("SELECT Location_Description || '|' || Shorthand_Loc_Desc || '|' || "
                              "Location_Owner_Group || '|' || ifnull(Location_Street, '-') || "
                              "'|' || ifnull(Location_City, '-') || '|' || "
                              "ifnull(Location_Cross_Street_1, '-') || '|' || "
                              "ifnull(Longitude, '-') FROM Locations WHERE Location_ID = %1")
                          .arg(id))
            .toString();
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }
};

TEST_F(SelectLocationTest, TreeOfAMemberWithPlacesForTheActivityNodeByNode)
{
    // Builds the tree without a dialog. 905 is listed under the activity and not again under the
    // frequent places. The fixed places appear twice, as X nodes at the top and as L nodes under
    // G_OTHER. Names are sorted without regard to case, which puts "gym" ahead of "Office".
    const LocationTree tree = BuildLocationTree(*db, 12, 3, 152, 101);
    EXPECT_EQ(lines(tree), (QStringList{
                               "X1 - blue bold Home",
                               "X100 - blue bold Non-specific location",
                               "X101 - blue bold I don't know",
                               "G_ACT_SPECIFIC - black bold Locations for Sports or exercise",
                               "L903 G_ACT_SPECIFIC default gym",
                               "L905 G_ACT_SPECIFIC default Office",
                               "G_FREQUENT - black bold Frequently Visited Locations",
                               "L902 G_FREQUENT default Aunt May's house",
                               "G_OTHER - black bold Other Locations",
                               "L901 G_OTHER default Corner Bakery",
                               "L1 G_OTHER default Home",
                               "L101 G_OTHER default I don't know",
                               "L100 G_OTHER default Non-specific location",
                           }));
    EXPECT_EQ(tree.selectedKey, "L903");
    EXPECT_EQ(tree.expandedKey, "G_ACT_SPECIFIC");
}

TEST_F(SelectLocationTest, PreselectsTheEventsPlace)
{
    // Gives member 3 a place for activity 160, whose group gets the general heading instead of one
    // with the activity's name.
    exec("INSERT INTO User_Act_Loc (Group_ID, Person_ID, Activity_ID, Location_ID) VALUES "
         "(12, 3, 160, 901)");
    // An activity for which the member has no places loses its group when the place is 101, and
    // keeps it as a grey heading when another place is given. So 125 with 101 has no group, 125
    // with 902 has a grey one, and 152 has a black one.
    struct Case
    {
        const char *name;
        qint32 activity;
        qint32 location;
        const char *selected;
        const char *groupText; // "" when the activity group is left out
        const char *groupColour;
    } cases[] = {
        {"unknown place, no places for the activity", 125, 101, "X1", "", ""},
        {"unknown place, places for the activity", 152, 101, "L903",
         "Locations for Sports or exercise", "black"},
        {"the unnamed activity", 160, 101, "L901", "Activity Specific Locations", "black"},
        {"a frequent place", 125, 902, "L902", "Locations for Grocery shopping", "grey"},
        {"a shared place", 125, 901, "L901", "Locations for Grocery shopping", "grey"},
        {"another household's place", 125, 904, "", "Locations for Grocery shopping", "grey"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmDialogSelectLocation d;
        d.ActivityId = c.activity;
        d.SelLocId = c.location;
        d.load();
        // For 904, which belongs to household 13, nothing is highlighted, and L904 must be missing
        // from the tree.
        EXPECT_EQ(current(d), c.selected);
        QTreeWidgetItem *group = d.node("G_ACT_SPECIFIC");
        if (*c.groupText == 0) {
            EXPECT_EQ(group, nullptr);
            EXPECT_TRUE(d.node("X1")->isExpanded());
        } else {
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->text(0), c.groupText);
            EXPECT_EQ(group->foreground(0).color(), QString(c.groupColour) == "black"
                                                        ? QColor(0, 0, 0)
                                                        : QColor(0x80, 0x80, 0x80));
        }
        // A highlighted place is in sight only when its group is open. X nodes are at the top
        // level and have no parent to check.
        if (*c.selected == 'L') {
            EXPECT_TRUE(d.TreeViewLocation->currentItem()->parent()->isExpanded());
        }
        EXPECT_EQ(d.node("L904"), nullptr);
        EXPECT_FALSE(d.CancelIsClicked);
    }
}

TEST_F(SelectLocationTest, SelectTakesPlacesAndRefusesGroups)
{
    // X and L keys both carry the Location_ID after the letter, so X100 gives 100 and L901 gives
    // 901. G_ keys are headings and have no place to give.
    struct Case
    {
        const char *key;
        qint32 chosen; // -1: refused
        const char *message;
    } cases[] = {
        {"", -1, "Please highlight a location"},
        {"G_FREQUENT", -1, "You've selected a category.  Please select a specific location."},
        {"G_ACT_SPECIFIC", -1, "You've selected a category.  Please select a specific location."},
        {"X1", 1, ""},
        {"X100", 100, ""},
        {"X101", 101, ""},
        {"L901", 901, ""},
        {"L905", 905, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        prompts.clear();
        frmDialogSelectLocation d;
        d.ActivityId = 152;
        // 904 highlights nothing on load and is none of the ids on offer, so finding it unchanged
        // shows that a refusal left SelLocId alone.
        d.SelLocId = 904;
        d.load();
        // A null item clears the highlight, which is how the first case comes to be asked to
        // highlight a location.
        d.TreeViewLocation->setCurrentItem(*c.key ? d.node(c.key) : nullptr);
        control<QPushButton>(&d, "OKButton")->click();
        if (c.chosen < 0) {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_EQ(d.SelLocId, 904);
            EXPECT_EQ(d.result(), 0);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(d.SelLocId, c.chosen);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
    }
    frmDialogSelectLocation d;
    d.SelLocId = 902;
    d.load();
    // Moves the highlight to another place, which Cancel must not carry over into SelLocId.
    d.TreeViewLocation->setCurrentItem(d.node("L901"));
    control<QPushButton>(&d, "CancelButton")->click();
    EXPECT_TRUE(d.CancelIsClicked);
    EXPECT_EQ(d.SelLocId, 902);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(SelectLocationTest, EscapeAndTheCloseBoxAreACancel)
{
    // Esc is sent to the tree and not to the dialog, so the key press has to get from the control
    // to its window, as it would for a member who has just clicked a place.
    const struct
    {
        const char *way;
        std::function<void(frmDialogSelectLocation &)> leave;
    } cases[] = {
        {"Cancel",
         [](frmDialogSelectLocation &d) { QTest::mouseClick(d.CancelButton, Qt::LeftButton); }},
        {"Esc",
         [](frmDialogSelectLocation &d) { QTest::keyClick(d.TreeViewLocation, Qt::Key_Escape); }},
        {"close box", [](frmDialogSelectLocation &d) { EXPECT_TRUE(closeByTitleBar(&d)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        // Tried with the unknown place and with a real one; either must come back as it went in.
        for (qint32 before : {101, 902}) {
            frmDialogSelectLocation d;
            d.ActivityId = 152;
            d.SelLocId = before;
            d.load();
            // The click needs rows at real positions, and the isVisible() check after leaving
            // means something only for a dialog that was on screen.
            d.show();
            // A place highlighted, then left without Select.
            const QRect at = d.TreeViewLocation->visualItemRect(d.node("X1"));
            // Sent to the viewport, because that is the widget inside a scroll area that receives
            // mouse events, and visualItemRect() is in its coordinates.
            QTest::mouseClick(d.TreeViewLocation->viewport(), Qt::LeftButton, Qt::NoModifier,
                              at.center());
            // Unless the highlight has really moved, an unchanged SelLocId would prove nothing.
            ASSERT_EQ(current(d), "X1");
            c.leave(d);
            EXPECT_FALSE(d.isVisible());
            EXPECT_TRUE(d.CancelIsClicked);
            EXPECT_EQ(d.SelLocId, before);
            EXPECT_EQ(d.result(), QDialog::Rejected);
        }
    }
}

TEST_F(SelectLocationTest, AddsPlacesUnderTheGroupTheFrequencyAnswerGives)
{
    frmDialogSelectLocation d;
    d.ActivityId = 152;
    d.SelLocId = 101;
    d.load();

    // The replies are used in the order asked: first the name, then the frequency question. Yes
    // records the place in Groups_Locations, which puts it under G_FREQUENT; after No it goes
    // under G_OTHER.
    prompts.type("Grandma's \"blue\" house").answer(MsgAnswer::Yes);
    describeWith(0, {{"Text15", "4 Quay St"}, {"Text14_0", "Halden"}, {"Text13", "HV"}});
    // Shown because shownChosen() compares row positions with the visible part of the tree.
    d.show();
    // Checks that the new place is highlighted, that its group is open and that its whole row lies
    // within the viewport. A failed ASSERT leaves only this lambda.
    const auto shownChosen = [&d](const char *key, const char *group) {
        SCOPED_TRACE(key);
        EXPECT_EQ(current(d), key);
        ASSERT_TRUE(d.node(group));
        EXPECT_TRUE(d.node(group)->isExpanded()) << group;
        const QRect at = d.TreeViewLocation->visualItemRect(d.node(key));
        EXPECT_TRUE(d.TreeViewLocation->viewport()->rect().contains(at))
            << "new place scrolled out of TreeViewLocation";
    };
    control<QPushButton>(&d, "CommandEditLocation")->click();
    shownChosen("L1200001", "G_FREQUENT");
    // The blanks around the name have to be gone in the stored row, which reads "Pool".
    prompts.type("  Pool  ").answer(MsgAnswer::No);
    describeWith(1, {{"Text14_1", "Elmridge"}, {"Text10", "Main St"}});
    control<QPushButton>(&d, "CommandEditLocation")->click();
    shownChosen("L1200002", "G_OTHER");

    EXPECT_EQ(shownDialogs, (QStringList{"frmDialogLocation", "frmDialogLocation"}));
    // Each addition asks for a name and then for the frequency, so two additions make four;
    // entries 0 and 1 belong to the first.
    ASSERT_EQ(prompts.shown().size(), 4);
    EXPECT_EQ(prompts.shown()[0].title, "Add a location not in the list");
    EXPECT_TRUE(prompts.shown()[0].isInput);
    EXPECT_EQ(prompts.shown()[1].title, "Is Frequent Location");
    EXPECT_EQ(prompts.shown()[1].text, "Is this location visited at least once per month?");
    EXPECT_EQ(prompts.shown()[1].buttons, MsgButtons::YesNo);

    // The id is the household times 100000 plus a running number: 12 * 100000 + 1 = 1200001. The
    // name typed is stored as both description and shorthand, and fields that were not filled in
    // stay NULL.
    EXPECT_EQ(locationRow(1200001),
              "Grandma's \"blue\" house|Grandma's \"blue\" house|12|4 Quay St|Halden|-|-");
    EXPECT_EQ(locationRow(1200002), "Pool|Pool|12|-|Elmridge|Main St|-");
    // Goes from NULL to 2 for household 12, while household 13 keeps a counter of its own.
    EXPECT_EQ(count("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 12"), 2);
    EXPECT_TRUE(scalar("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 13").isNull());
    EXPECT_EQ(count("SELECT count(*) FROM Groups_Locations WHERE Group_ID = 12 AND "
                    "Location_ID = 1200001"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM Groups_Locations WHERE Location_ID = 1200002"), 0);

    // The list was loaded again: each new place under its group.
    EXPECT_EQ(parentOf(d, "L1200001"), "G_FREQUENT");
    EXPECT_EQ(parentOf(d, "L1200002"), "G_OTHER");
    picture(d, "frmDialogSelectLocation");

    // An addition given up leaves the event's own place chosen.
    prompts.type("");
    control<QPushButton>(&d, "CommandEditLocation")->click();
    // SelLocId is still 101 after both additions, so the highlight returns to L903, as on the
    // first load, and not to the place added last.
    EXPECT_EQ(current(d), "L903");
    EXPECT_EQ(d.SelLocId, 101);
}

TEST_F(SelectLocationTest, CancelledAdditionLeavesNoRowBehind)
{
    // Both tables are counted, because an addition answered Yes to the frequency question writes
    // to each of them.
    const int locations = count("SELECT count(*) FROM Locations");
    const int frequent = count("SELECT count(*) FROM Groups_Locations");
    QString question;
    // Captures by reference so that it can hand the question back. This works because
    // PromptNewLocation() runs the driver before it returns.
    drivers["frmDialogLocation"] = [&](QDialog &d) {
        control<QRadioButton>(&d, "OptionLocation0")->click();
        control<QLineEdit>(&d, "Text15")->setText("1 Elm Rd");
        control<QPushButton>(&d, "CommandCancl_Loc")->click(); // answered No: stays
        EXPECT_EQ(d.result(), 0);
        // The row is already stored while the dialog is open, and a No to the cancel question must
        // leave it there.
        EXPECT_EQ(count("SELECT count(*) FROM Locations WHERE Location_ID = 1200001"), 1);
        question = prompts.lastText();
        control<QPushButton>(&d, "CommandCancl_Loc")->click(); // Yes
    };
    // Used in this order: the name, Yes to the frequency question, then No and Yes to the two
    // cancel questions.
    prompts.type("Dentist").answer(MsgAnswer::Yes).answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    EXPECT_EQ(PromptNewLocation().Id, -1);
    EXPECT_EQ(question,
              "If you cancel now, Dentist will not be recorded. Are you sure you want to cancel? ");
    EXPECT_EQ(prompts.shown().last().title, "Cancel?");
    EXPECT_EQ(count("SELECT count(*) FROM Locations"), locations);
    EXPECT_EQ(count("SELECT count(*) FROM Groups_Locations"), frequent);
    // The number is not given out again.
    EXPECT_EQ(count("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 12"), 1);

    // Esc asks the same question.
    drivers["frmDialogLocation"] = [&](QDialog &d) { d.reject(); };
    // QDialog answers Esc with reject(), so the driver calls that directly. This time only one
    // cancel question is asked, and Yes settles it.
    prompts.type("Vet").answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    EXPECT_EQ(PromptNewLocation().Id, -1);
    EXPECT_EQ(prompts.shown().last().title, "Cancel?");
    EXPECT_EQ(count("SELECT count(*) FROM Locations"), locations);
    EXPECT_TRUE(prompts.scriptUsedUp());
}

TEST_F(SelectLocationTest, OkChecksWhatTheChosenOptionNeeds)
{
    struct Case
    {
        const char *name;
        // Index of the radio button: 0 for an address, 1 for an approximate place, 2 for the map.
        // With -1 nothing is chosen, and OK accepts that without asking for details.
        int option;
        std::map<std::string, QString> texts;
        // Without a value the picker returns a default MapPick, which the dialog treats as no
        // point. A longitude of 0 is refused in the same way, even though that case has a latitude
        // of 59.1.
        std::optional<MapPick> map;
        const char *message; // "" accepted
    } cases[] = {
        {"no option", -1, {}, {}, ""},
        {"address without city",
         0,
         {{"Text15", "4 Quay St"}},
         {},
         "Please at least enter the street and city names."},
        {"address", 0, {{"Text15", "4 Quay St"}, {"Text14_0", "Halden"}}, {}, ""},
        {"approximate without city",
         1,
         {{"Text9", "the church"}},
         {},
         "Please at least enter the city name."},
        {"approximate", 1, {{"Text14_1", "Marisport"}}, {}, ""},
        {"map without point",
         2,
         {},
         {},
         "Please select the 'know approximate' option to enter information about this location."},
        {"map at longitude 0",
         2,
         {},
         MapPick{0, 59.1, false},
         "Please select the 'know approximate' option to enter information about this location."},
        {"map", 2, {}, MapPick{10.5, 59.25, false}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // AddLocation() asks the frequency question, so its answer has to be waiting.
        prompts.answer(MsgAnswer::No);
        setMapPicker([&c](const QString &) { return c.map.value_or(MapPick{}); });
        frmDialogLocation d;
        ASSERT_TRUE(d.AddLocation("Pool"));
        if (c.option >= 0)
            d.OptionLocation[c.option]->click();
        // Just the chosen option's frame may show, and with -1 none of them. isVisibleTo() is used
        // because isVisible() is false for children of a dialog that was never shown.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.FrameLocation[i]->isVisibleTo(&d), i == c.option);
        for (const auto &[name, text] : c.texts)
            control<QLineEdit>(&d, name.c_str())->setText(text);
        if (c.option == 2)
            control<QPushButton>(&d, "CommandMap")->click();
        // Drops what was asked so far, so that texts() holds only what OK has to say.
        prompts.clear();
        control<QPushButton>(&d, "CommandOK")->click();
        if (*c.message) {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_EQ(d.result(), 0);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
        EXPECT_EQ(d.SelectedLocId, 1200001);
        // The map button brings this note up when a point is found, as the next test shows; after
        // OK it has to be gone.
        EXPECT_FALSE(d.lbl_ClickOKafterNumber->isVisibleTo(&d));
        // What was typed is stored either way.
        if (c.texts.count("Text15")) {
            // Holds for the refused address as well: "4 Quay St" is in the row although the city
            // was missing.
            EXPECT_EQ(scalar("SELECT Location_Street FROM Locations WHERE Location_ID = 1200001"),
                      c.texts.at("Text15"));
        }
        // Takes back the row, its frequency entry and the counter, so that the next case gets
        // 1200001 again. If the counter kept its 1, the next place would be 1200002 and the fixed
        // ids in this loop would no longer match.
        exec("DELETE FROM Locations WHERE Location_ID = 1200001");
        exec("DELETE FROM Groups_Locations WHERE Location_ID = 1200001");
        exec("UPDATE Groups SET Last_Location_Id = NULL WHERE Group_ID = 12");
    }
}

TEST_F(SelectLocationTest, MapStoresThePointOrSaysItWasAborted)
{
    prompts.answer(MsgAnswer::No);
    frmDialogLocation d;
    ASSERT_TRUE(d.AddLocation("Pool"));
    d.OptionLocation[2]->click();
    QStringList captions;
    // The picker reads this variable by reference, so assigning to it decides what the next click
    // on CommandMap gets.
    MapPick next{10.5, 59.25, false};
    setMapPicker([&](const QString &caption) {
        captions << caption;
        return next;
    });
    control<QPushButton>(&d, "CommandMap")->click();
    EXPECT_EQ(d.lbl_ClickOKafterNumber->text(),
              "The Location of Pool is recorded. Please click OK.");
    EXPECT_TRUE(d.lbl_ClickOKafterNumber->isVisibleTo(&d));
    // A second visit aborted keeps the point found first.
    next = MapPick{};
    // The note changes to the aborted text, although the earlier point is still held.
    control<QPushButton>(&d, "CommandMap")->click();
    EXPECT_EQ(d.lbl_ClickOKafterNumber->text(),
              "Map is aborted !  We don't know where Pool is yet.\nPlease select 'I only know the "
              "location approximately' to enter where Pool is.");
    EXPECT_EQ(captions,
              (QStringList{"Indicate the location of Pool", "Indicate the location of Pool"}));
    // OK passes on the point from the first visit. Had the aborted visit replaced it, the
    // longitude would be 0 and OK would refuse, as in the test above.
    control<QPushButton>(&d, "CommandOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(scalar("SELECT Longitude || ',' || Latitude FROM Locations WHERE Location_ID = "
                     "1200001")
                  .toString(),
              "10.5,59.25");

    // Without a map installed the map reports itself aborted.
    setMapPicker({});
    prompts.answer(MsgAnswer::No);
    frmDialogLocation other;
    ASSERT_TRUE(other.AddLocation("Lake"));
    other.OptionLocation[2]->click();
    control<QPushButton>(&other, "CommandMap")->click();
    EXPECT_TRUE(other.lbl_ClickOKafterNumber->text().startsWith("Map is aborted !"));
    picture(other, "frmDialogLocation-map");
}

TEST_F(SelectLocationTest, EmptyNameCreatesNothing)
{
    int rebinds = 0;
    // Counts the calls that reach the grid binder, whether from PromptNewLocation() or from
    // RebindFrequentLocationGrids().
    setFrequentLocationGridBinder([&] { ++rebinds; });
    for (const char *typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        prompts.type(typed);
        const NewLocation added = PromptNewLocation();
        EXPECT_EQ(added.Id, -1);
        // Two boxes only, the name and the notice: a blank name ends the addition before the
        // frequency question.
        ASSERT_EQ(prompts.shown().size(), 2);
        EXPECT_EQ(prompts.shown()[0].text,
                  "Please enter a name for the new location:\r\n(for example: Grandma's house, or "
                  "the bakery near Dad's work)\r\nBe sure to be specific enough so you will "
                  "recognize the location later.");
        EXPECT_EQ(prompts.shown()[1].title, "Operation Canceled");
        EXPECT_EQ(prompts.shown()[1].text,
                  "You did not specify a title for this location. If you do wish to add a "
                  "location , please try [Add a Location...] again.");
        EXPECT_EQ(prompts.shown()[1].icon, MsgIcon::Warning);
        // The caller's own rebind that follows is skipped once.
        EXPECT_TRUE(added.GridsRebound);
    }
    // Each cancelled addition rebinds the grids once by itself and reports that in GridsRebound.
    // Two rounds make 2, and the direct call that follows makes 3.
    EXPECT_EQ(rebinds, 2);
    RebindFrequentLocationGrids();
    EXPECT_EQ(rebinds, 3);
    EXPECT_TRUE(shownDialogs.isEmpty());
    // The ids set up for this test end at 905, so one above 1000 could only come from a new place.
    EXPECT_EQ(count("SELECT count(*) FROM Locations WHERE Location_ID > 1000"), 0);
    // A blank name uses up no number, unlike a cancel in the place dialog, which leaves the
    // counter one higher.
    EXPECT_TRUE(scalar("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 12").isNull());
}

TEST_F(SelectLocationTest, NoIdLeftStoresNothing)
{
    // 99999 is the highest number that fits: 12 * 100000 + 99999 = 1299999, and one more would
    // give 1300000, which falls in household 13's range.
    exec("UPDATE Groups SET Last_Location_Id = 99999 WHERE Group_ID = 12");
    prompts.type("Cabin");
    EXPECT_EQ(PromptNewLocation().Id, -1);
    // The refusal comes before the place dialog opens, so there is no half-made row to take back.
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_EQ(texts().last(), "Vanto cannot number another place of household 12. It was not "
                              "saved.\r\n\r\nPlease call the survey staff.");
    EXPECT_EQ(count("SELECT count(*) FROM Locations WHERE Location_Description = 'Cabin'"), 0);
    // The counter stays at its limit, so a later attempt is refused as well.
    EXPECT_EQ(count("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 12"), 99999);
}

TEST_F(SelectLocationTest, InterviewTextsAndHelp)
{
    // The interview has its own first step, a blank in place of the fourth step, and its own help
    // page, 1850 instead of 1860.
    struct Case
    {
        bool interview;
        const char *label1Start;
        const char *label4;
        const char *help;
    } cases[] = {
        {false, "1. If you selected typical locations in the Initial Interview",
         "4. If you cannot remember where it is or do not wish to reveal this location, select "
         "'I don't know\".",
         "1860.html"},
        {true,
         "1. Double click on 'Other Locations' to pull down more locations in the Halden area. If "
         "the location is in the list, click on it to highlight then click the [Select] button.",
         " ", "1850.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.interview);
        // Set before the dialog is built, since the flag decides on its texts and its help page.
        setInterviewRunning(c.interview);
        frmDialogSelectLocation d;
        d.load();
        EXPECT_EQ(d.windowTitle(), "Select Location");
        EXPECT_TRUE(d.Label1->text().startsWith(c.label1Start)) << d.Label1->text().toStdString();
        EXPECT_EQ(d.Label4->text(), c.label4);
        control<QPushButton>(&d, "CommandHelp_SelLoc")->click();
        EXPECT_EQ(helpPage(), c.help);
    }
    // The place dialog is checked with the interview flag still on from the last case.
    prompts.answer(MsgAnswer::No);
    frmDialogLocation d;
    ASSERT_TRUE(d.AddLocation("Pool"));
    EXPECT_EQ(d.windowTitle(), "Locations");
    EXPECT_EQ(d.lbl_LocName2->text(), "Pool");
    control<QPushButton>(&d, "CommandHelp_Locations")->click();
    EXPECT_EQ(helpPage(), "850.html");
    // Each option brings up a different frame, so each gets a picture of its own.
    d.OptionLocation[0]->click();
    picture(d, "frmDialogLocation-address");
    d.OptionLocation[1]->click();
    picture(d, "frmDialogLocation-approximate");
}

} // namespace
