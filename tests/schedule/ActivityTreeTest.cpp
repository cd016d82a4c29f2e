/*
 * Checks the activities BuildActivityTree offers one household member, in its two shapes.
 * Unflattened it gives the selection dialog's folders, with the entries offered directly in blue
 * and the rest inside each category's "Other..." folder; flat it gives the interview's
 * single-level list, with the member's own activities ticked. The fixture adds members, private
 * activities and choices to the sample catalogue, and lines() turns nodes into text that can be
 * compared whole. The last test looks at the same two shapes once FillActivityTree has put them
 * into a QTreeWidget.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "schedule/ActivityTree.h"
#include "schedule/views/ActivityTreeView.h"

#include <QTreeWidget>

using namespace vanto;

namespace {

// Household 12: member 3 chose groceries, sports, sleeping (shown to all
// anyway) and a choir practice of his own; member 2 keeps a hobby of hers.
// Household 13 has a private activity too.
class ActivityTreeTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        // Person 3 exists in both households, so a lookup by person alone, without the household,
        // would mix Cy's activities with Dee's.
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Activity_Id) VALUES "
             "(12, 2, 'Bo', 1), (12, 3, 'Cy', 1), (13, 3, 'Dee', 1)");
        // The ids are made of household, member and a running number: 12003001 is the first
        // activity of member 3 in household 12. Parents 5 and 6 are the categories Social and
        // Recreation.
        exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
             "Abstraction_Level, Owner_Group, Owner_Person) VALUES "
             "(12003001, 'Choir practice', 5, 2, 12, 3), "
             "(12002001, 'Model trains', 6, 2, 12, 2), "
             "(13003001, 'Fishing trips', 6, 2, 13, 3)");
        typical(3, {125, 152, 161, 12003001});
    }

    // Records activities as ones the person does. The household is fixed at 12, whatever person is
    // given, and the activity's owner is not looked at, which lets tests give a member somebody
    // else's activity.
    void typical(int person, std::initializer_list<int> ids)
    {
        for (int id : ids)
            exec(QStringLiteral("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID) "
                                "VALUES (12, %1, %2)")
                     .arg(person)
                     .arg(id));
    }

    // One line per node: key, parent, B(lue) or -, X (ticked) or -, text.
    static QStringList lines(const ActivityTree &tree)
    {
        // The text is put in last, so that a percent sign and digit within it cannot be taken for
        // a place still to be filled.
        QStringList out;
        for (const ActivityNode &n : tree.nodes())
            out << QStringLiteral("%1 %2 %3%4 %5")
                       .arg(n.key, n.parentKey.isEmpty() ? QStringLiteral("-") : n.parentKey)
                       .arg(n.blue ? 'B' : '-')
                       .arg(n.checked ? 'X' : '-')
                       .arg(n.text);
        return out;
    }
};

// The sample catalogue as member 3 of household 12 sees it in the selection
// dialog: key, parent, B(lue), text.
const char *const sampleTree = R"(
A1 - B- Household chores
A8 - B- Only for Children
A4 - B- Personal business
A7 - B- Personal care
A6 - B- Recreation
A3 - B- Shopping
A5 - B- Social
A9 - B- Travel
A10 - B- Unspecified
A2 - B- Work/School
A160 A10 B- Activity I cannot name
A1001 A10 B- Activity not chosen yet
A162 A7 B- Eating at home
A199 A1 B- Other...
A299 A2 B- Other...
A399 A3 B- Other...
A499 A4 B- Other...
A599 A5 B- Other...
A699 A6 B- Other...
A799 A7 B- Other...
A899 A8 B- Other...
A999 A9 B- Other...
A1099 A10 B- Other...
A161 A7 B- Sleeping
A163 A7 B- Washing, dressing and grooming
A125 A3 B- Grocery shopping
A152 A6 B- Sports or exercise
A12003001 A5 B- Choir practice
A101 A199 -- Preparing meals
A102 A199 -- Washing dishes
A103 A199 -- Cleaning the house
A104 A199 -- Laundry and ironing
A105 A199 -- Feeding and caring for pets
A106 A199 -- Gardening and yard work
A107 A199 -- Home repairs and maintenance
A108 A199 -- Paying bills and household paperwork
A109 A199 -- Caring for children at home
A110 A199 -- Caring for an adult family member
A111 A199 -- Washing or servicing the car at home
A112 A199 -- Sewing, mending and crafts
A113 A199 -- Tidying up and organising
A114 A199 -- [Other.....]
A115 A299 -- Working at the usual workplace
A116 A299 -- Working at another work site
A117 A299 -- Working from home
A118 A299 -- Business meeting
A119 A299 -- Work-related errand
A120 A299 -- Attending classes
A121 A299 -- Studying or homework
A122 A299 -- Job search or job interview
A123 A299 -- Volunteer work
A124 A299 -- [Other.....]
A126 A399 -- Shopping for clothes and shoes
A127 A399 -- Shopping for household goods
A128 A399 -- Buying fuel
A129 A399 -- Browsing at a mall or market
A130 A399 -- Buying take-away food
A131 A399 -- Shopping for electronics or appliances
A132 A399 -- [Other.....]
A133 A499 -- Banking
A134 A499 -- Post office
A135 A499 -- Doctor or dentist visit
A136 A499 -- Hair cut or beauty salon
A137 A499 -- Car service or repair
A138 A499 -- Dropping off or picking up someone
A139 A499 -- Government office
A140 A499 -- Attending a religious service
A141 A499 -- Dry cleaning or laundromat
A142 A499 -- Library visit
A143 A499 -- Legal or financial appointment
A144 A499 -- Taking a pet to the vet
A145 A499 -- [Other.....]
A146 A599 -- Visiting friends or relatives
A147 A599 -- Having guests at home
A148 A599 -- Eating out at a restaurant or cafe
A149 A599 -- Party or celebration
A150 A599 -- Club or community meeting
A151 A599 -- [Other.....]
A153 A699 -- Cinema, theatre or concert
A154 A699 -- Watching TV or videos
A155 A699 -- Reading
A156 A699 -- Using the computer for leisure
A157 A699 -- Hobbies at home
A158 A699 -- Resting or relaxing
A159 A699 -- [Other.....]
A164 A799 -- Napping
A165 A799 -- Taking medicine or home health care
A166 A799 -- Praying or meditating at home
A167 A799 -- [Other.....]
A168 A899 -- Going to school
A169 A899 -- Day care or kindergarten
A170 A899 -- Playing
A171 A899 -- Homework
A172 A899 -- After-school lessons or sports
A173 A699 -- Walking, jogging or cycling for pleasure
A174 A699 -- Going to a park or the beach
A175 A699 -- Pleasure driving
A176 A999 -- Waiting for a bus, train or ferry
A177 A999 -- Changing to another means of transport
A178 A999 -- Looking for parking
A179 A999 -- Accompanying someone on a trip
A180 A1099 -- Waiting for someone
A181 A1099 -- Doing nothing in particular
)";

TEST_F(ActivityTreeTest, SelectionTreeOfTheSampleCatalogueNodeByNode)
{
    // The expected order has four runs: the categories by name; the blue entries shown to
    // everybody, by name; the member's own choices by id (125, 152, 12003001); and then what is
    // left, by id, inside the "Other..." folders. Sleeping (161) was chosen as well but appears
    // only once, in the second run. trimmed() removes the line breaks at both ends of the raw
    // string.
    const QStringList expected = QString::fromUtf8(sampleTree).trimmed().split(QLatin1Char('\n'));
    const QStringList got = lines(BuildActivityTree(*db, false, 12, 3));
    // Stops here when the counts differ, since the loop indexes both lists with the same i.
    ASSERT_EQ(got.size(), expected.size()) << got.join('\n').toStdString();
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "node " << i;
    // Nothing of member 2 or of household 13, and every node tagged by its id.
    const ActivityTree tree = BuildActivityTree(*db, false, 12, 3);
    EXPECT_FALSE(TreeHasNode(tree, "A12002001"));
    EXPECT_FALSE(TreeHasNode(tree, "A13003001"));
    EXPECT_TRUE(TreeHasNode(tree, "A12003001"));
    for (const ActivityNode &n : tree.nodes())
        EXPECT_EQ(n.key, activityKey(n.tag));
}

// The Spanish catalogue gives the same tree, both flat and as folders: the
// "Other" folders are found by their ids, not their words.
TEST_F(ActivityTreeTest, SpanishCatalogueGivesTheSameTree)
{
    // Reduces a tree to keys, parents and marks, such as "A125 A3 B-". The text is left out and
    // the lines are sorted, because nodes ordered by their words come in another order in another
    // language.
    auto shape = [](const ActivityTree &tree) {
        QStringList out;
        for (const ActivityNode &n : tree.nodes())
            out << n.key + QLatin1Char(' ') + n.parentKey + (n.blue ? " B" : " -") +
                       (n.checked ? "X" : "-");
        out.sort();
        return out;
    };
    // Both shapes are taken before the descriptions are replaced below, since afterwards the
    // English words are gone from the file.
    const QStringList english = shape(BuildActivityTree(*db, false, 12, 3));
    const QStringList englishFlat = shape(BuildActivityTree(*db, true, 12, 3));

    const QString spanish = dir.filePath(QStringLiteral("es.mdb"));
    admin::createSurveyFile(spanish, {}, QStringLiteral("es"));
    exec(QStringLiteral("ATTACH DATABASE '%1' AS es").arg(spanish));
    // Only ids present in the Spanish catalogue are updated. Without the last condition the
    // subquery would give NULL for household activities such as 12003001 and wipe their
    // descriptions.
    exec("UPDATE Activities SET Activity_Description = (SELECT e.Activity_Description FROM "
         "es.Activities e WHERE e.Activity_ID = Activities.Activity_ID) WHERE Activity_ID IN "
         "(SELECT Activity_ID FROM es.Activities)");
    exec("DETACH DATABASE es");
    // Proves that the words did change; otherwise the comparisons below would set English against
    // English and pass for nothing.
    ASSERT_EQ(scalar("SELECT Activity_Description FROM Activities WHERE Activity_ID = 199"),
              QVariant(QStringLiteral("Otras...")));
    EXPECT_EQ(shape(BuildActivityTree(*db, false, 12, 3)), english);
    EXPECT_EQ(shape(BuildActivityTree(*db, true, 12, 3)), englishFlat);
}

TEST_F(ActivityTreeTest, InterviewListLabelsTicksAndOtherMembersActivity)
{
    // Member 3 also does member 2's hobby, which the owner condition hides.
    typical(3, {12002001});
    const ActivityTree tree = BuildActivityTree(*db, true, 12, 3);
    const QStringList got = lines(tree);
    // Flat lines have no parent and no blue; the category moves into the label and the member's
    // choice shows as a tick. A110 in first place, ahead of A101, shows that the list does not
    // follow the ids.
    struct Case
    {
        const char *line;
        int index; // -1: anywhere
    } cases[] = {
        {"A110 - -- [ Household chores ]    Caring for an adult family member", 0},
        {"A125 - -X [ Shopping ]    Grocery shopping", -1},
        {"A161 - -X [ Personal care ]    Sleeping", -1},
        {"A162 - -- [ Personal care ]    Eating at home", -1},
        {"A12003001 - -X [ Social ]    Choir practice", -1},
        {"A199 - -- [ Household chores ]    Other...", -1},
        // Added after the catalogue, at the root, without a category label.
        {"A12002001 - -X Model trains", int(got.size()) - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const int at = int(got.indexOf(QString::fromUtf8(c.line)));
        EXPECT_GE(at, 0);
        if (c.index >= 0) {
            EXPECT_EQ(at, c.index);
        }
    }
    // A chosen activity that the catalogue already lists is ticked in place, not added a second
    // time.
    EXPECT_EQ(got.count("A125 - -X [ Shopping ]    Grocery shopping"), 1);
    // Every shared activity but no category, then the two of household 12.
    const int shared =
        scalar("SELECT count(*) FROM Activities WHERE Abstraction_Level <> 1 AND Owner_Group <= 0")
            .toInt();
    // The two are the member's own 12003001 and member 2's 12002001, which is there only because
    // member 3 does it too.
    EXPECT_EQ(tree.nodes().size(), shared + 2);
    EXPECT_FALSE(TreeHasNode(tree, "A1"));
    EXPECT_FALSE(TreeHasNode(tree, "A13003001"));
}

TEST_F(ActivityTreeTest, CategoryWithoutOtherEntryFoldsUnderUnspecified)
{
    // Category 11 has no "Other..." entry of its own, unlike category 1 with 199.
    exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
         "Abstraction_Level) VALUES (11, 'Errands', 0, 1), (1101, 'Picking up parcels', 11, 2), "
         "(1102, 'Returning bottles', 11, 2)");
    typical(3, {1102});
    const QStringList got = lines(BuildActivityTree(*db, false, 12, 3));
    EXPECT_TRUE(got.contains("A11 - B- Errands"));
    EXPECT_TRUE(got.contains("A1102 A11 B- Returning bottles"));
    // The activity not chosen goes directly under Unspecified (A10), not into that category's own
    // folder A1099, while the chosen 1102 stays in its category.
    EXPECT_TRUE(got.contains("A1101 A10 -- Picking up parcels"));
}

TEST_F(ActivityTreeTest, EmptyCatalogueWarnsAndKeepsTypicalActivities)
{
    // Only household 13's activity is left, and member 3 of 12 does it.
    exec("DELETE FROM Activities WHERE Activity_ID <> 13003001");
    // Household 12 does not own this activity, so the member's choice is the only way it can get
    // into the tree.
    typical(3, {13003001});
    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "tree");
        // Each build must warn once by itself, so the prompt of the flat pass is removed before
        // the next one.
        prompts.clear();
        const ActivityTree tree = BuildActivityTree(*db, flat, 12, 3);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].title, "Error");
        EXPECT_EQ(prompts.shown()[0].text, "Activity Table is Empty.  Please report the probelm.");
        EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Warning);
        // The same choice shows as a tick in the flat list and as blue in the tree. It stands at
        // the root in both; its category 6 was deleted with the rest.
        EXPECT_EQ(lines(tree), QStringList{flat ? "A13003001 - -X Fishing trips"
                                                : "A13003001 - B- Fishing trips"});
    }
}

TEST_F(ActivityTreeTest, TreeWidgetShowsNodesWithColoursChecksAndKeys)
{
    QTreeWidget view;
    FillActivityTree(false, &view, 12, 3);
    // Only the ten categories are at the top; everything else hangs below them.
    EXPECT_EQ(view.topLevelItemCount(), 10);
    QTreeWidgetItem *choir = ActivityTreeNode(&view, "A12003001");
    ASSERT_NE(choir, nullptr);
    EXPECT_EQ(nodeKey(choir->parent()), "A5");
    EXPECT_EQ(nodeTag(choir), 12003001);
    EXPECT_EQ(choir->foreground(0).color(), QColor(0, 0, 255));
    QTreeWidgetItem *banking = ActivityTreeNode(&view, "A133");
    ASSERT_NE(banking, nullptr);
    // Banking was not chosen, so it sits in the folder A499 and not directly under its category
    // A4.
    EXPECT_EQ(nodeKey(banking->parent()), "A499");
    EXPECT_NE(banking->foreground(0).color(), QColor(0, 0, 255));
    // Qt draws a tick box only for an item that has check state data, so an invalid value means no
    // box, whereas Unchecked would show an empty one.
    EXPECT_FALSE(banking->data(0, Qt::CheckStateRole).isValid()) << "no tick box in the tree";
    EXPECT_TRUE(TreeHasNode(&view, "A10"));
    EXPECT_FALSE(TreeHasNode(&view, "A12002001"));

    // Rebuilt flat, the old nodes go.
    FillActivityTree(true, &view, 12, 3);
    // One more than the shared activities, not two as in the interview list test: here member 3
    // has not taken up member 2's hobby, so only the choir practice is added.
    EXPECT_EQ(view.topLevelItemCount(),
              scalar("SELECT count(*) FROM Activities WHERE Abstraction_Level <> 1 AND "
                     "Owner_Group <= 0")
                      .toInt() +
                  1);
    EXPECT_FALSE(TreeHasNode(&view, "A1"));
    QTreeWidgetItem *sleeping = ActivityTreeNode(&view, "A161");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_EQ(sleeping->checkState(0), Qt::Checked);
    EXPECT_EQ(ActivityTreeNode(&view, "A133")->checkState(0), Qt::Unchecked);
}

} // namespace
