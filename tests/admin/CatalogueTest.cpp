/*
 * Checks the contents of a freshly created survey file, table by table, with SQL. The fixture
 * creates the file in a temporary folder and opens it read-only for each test, and the tests read
 * it through text and count. Many checks count the rows that break a rule and expect 0; others
 * list fixed ids and expect as many rows as there are ids. The ids, descriptions and positions
 * written here are therefore a contract: a change to the catalogue that touches them has to be
 * made here too.
 */
#include "AdminTestUtil.h"
#include "admin/SurveyFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::admin;

// The catalogue must hold every id and role the program relies on.
class Catalogue : public ::testing::Test
{
protected:
    // Runs before each test, so no test sees a file another one has used.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
        createSurveyFile(path, {});
        // Read-only, so a query here cannot change the catalogue it checks.
        db.open(path, Connection::Mode::ReadOnly);
    }

    // A missing row gives an empty string, so a comparison with a description fails instead of
    // crashing.
    QString text(const QString &sql) { return scalar(db, sql).toString(); }
    int count(const QString &sql) { return countOf(db, sql); }

    // Declared before db, so it is destroyed after it: the connection goes first and the folder is
    // removed last.
    QTemporaryDir dir;
    Connection db;
};

TEST_F(Catalogue, FixedLocations)
{
    EXPECT_EQ(text("SELECT Location_Description FROM Locations WHERE Location_ID = 1"), "Home");
    EXPECT_EQ(text("SELECT Location_Description FROM Locations WHERE Location_ID = 100"),
              "Non-specific location");
    EXPECT_EQ(text("SELECT Location_Description FROM Locations WHERE Location_ID = 101"),
              "I don't know");
    // One count covers two rules: every location has a short description, and every one belongs to
    // owner group 0.
    EXPECT_EQ(count("SELECT * FROM Locations WHERE Shorthand_Loc_Desc IS NULL OR "
                    "Location_Owner_Group <> 0"),
              0);
}

TEST_F(Catalogue, NamedPlacesOfTheStudyArea)
{
    // Stricter than the loop below, whose minimum of 8 for each city would already be met by 24
    // places; the loop in turn keeps one city from supplying nearly all of them.
    EXPECT_GE(count("SELECT * FROM Locations WHERE Location_City IN ('Halden', 'Marisport', "
                    "'Elmridge') AND Location_Street <> '' AND Location_Zip <> ''"),
              30);
    for (const char *city : {"Halden", "Marisport", "Elmridge"})
        EXPECT_GE(count(QStringLiteral("SELECT * FROM Locations WHERE Location_City = '%1'")
                            .arg(QLatin1String(city))),
                  8)
            << city;
    // Every named place is on the map, and the three cities lie close together.
    EXPECT_EQ(count("SELECT * FROM Locations WHERE Location_City IS NOT NULL AND "
                    "(Latitude IS NULL OR Longitude IS NULL)"),
              0);
    // Taken over the whole table, not only the three cities. MAX and MIN skip NULL, so entries
    // without coordinates do not disturb the span, which is in degrees.
    EXPECT_LT(scalar(db, "SELECT MAX(Latitude) - MIN(Latitude) FROM Locations").toDouble(), 0.2);
    EXPECT_LT(scalar(db, "SELECT MAX(Longitude) - MIN(Longitude) FROM Locations").toDouble(), 0.2);
}

TEST_F(Catalogue, ActivitiesWithFixedRoles)
{
    // The expected number is the length of the id list, so a missing id and a wrong level both
    // fail. Add or drop an id and the number must follow.
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_ID IN (160, 1001) AND "
                    "Abstraction_Level = 2"),
              2);
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_ID IN (114, 124, 132, 145, 151, 159, "
                    "167) AND Activity_Description = '[Other.....]'"),
              7);
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_ID IN (101, 102, 105, 115, 154, 155, "
                    "156, 157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, "
                    "172) AND Abstraction_Level = 2"),
              22);
    // The everyday activities are asked their usual time.
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_ID IN (101, 161, 162, 163, 168) AND "
                    "Ask_Hours = 1"),
              5);
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_ID = 10 AND Abstraction_Level = 1"),
              1);
    // Must be exactly one: the test of the default activities finds the children's category by
    // this description.
    EXPECT_EQ(count("SELECT * FROM Activities WHERE Activity_Description = 'Only for Children' "
                    "AND Abstraction_Level = 1"),
              1);
}

TEST_F(Catalogue, TreeShape)
{
    // Every activity hangs under a category.
    EXPECT_EQ(count("SELECT * FROM Activities a WHERE Abstraction_Level = 2 AND NOT EXISTS "
                    "(SELECT 1 FROM Activities c WHERE c.Activity_ID = a.Parent_ID AND "
                    "c.Abstraction_Level = 1)"),
              0);
    // Each category has one "Other..." folder with an activity-group id (n99),
    // always in the tree so the rest of the category can hang under it.
    EXPECT_EQ(count("SELECT * FROM Activities c WHERE Abstraction_Level = 1 AND (SELECT COUNT(*) "
                    "FROM Activities o WHERE o.Parent_ID = c.Activity_ID AND "
                    "o.Activity_Description LIKE 'Other%' AND (o.Activity_ID + 1) % 100 = 0 "
                    "AND o.Always_Checked = 1) <> 1"),
              0);
    // No other activity has an activity-group id, so every real one can be chosen.
    EXPECT_EQ(count("SELECT * FROM Activities WHERE (Activity_ID + 1) % 100 = 0 AND "
                    "Activity_Description NOT LIKE 'Other%'"),
              0);
}

TEST_F(Catalogue, DefaultActivitiesOfANewMember)
{
    // An activity is a default when it is not excluded and carries at least one of the flags. The
    // parentheses around the OR list matter because the checks below append further AND conditions
    // to this text.
    const QString defaults =
        "SELECT * FROM Activities WHERE Abstraction_Level > 0 AND Not_A_Default = 0 AND "
        "(Always_Checked OR Ask_Frequency OR Ask_Duration OR Ask_Hours OR Ask_Involved_Persons "
        "OR Ask_Substitute_Persons OR Ask_Locations)";
    EXPECT_EQ(count(defaults + " AND Activity_ID IN (161, 162, 163)"), 3);
    // Never a folder, a fixed-role activity, or anything of the children's category.
    EXPECT_EQ(count(defaults + " AND (Activity_Description LIKE 'Other%' OR Activity_ID IN "
                               "(160, 1001, 114, 124, 132, 145, 151, 159, 167) OR Parent_ID = "
                               "(SELECT Activity_ID FROM Activities WHERE Activity_Description "
                               "= 'Only for Children'))"),
              0);
}

TEST_F(Catalogue, TravelModes)
{
    EXPECT_EQ(count("SELECT * FROM Modes WHERE Mode_ID = 0"), 1);
    EXPECT_EQ(text("SELECT Mode_Description FROM Modes WHERE Mode_ID = 4"), "Car");
    // Walk is looked up by its description, so its id is left open; the other modes here are
    // pinned by id.
    EXPECT_EQ(count("SELECT * FROM Modes WHERE Mode_Description = 'Walk'"), 1);
    EXPECT_EQ(text("SELECT Mode_Description FROM Modes WHERE Mode_ID = 2"), "Car (driver)");
    EXPECT_EQ(count("SELECT * FROM Modes WHERE Mode_ID = 8"), 1);
}

TEST_F(Catalogue, DecisionQuestions)
{
    EXPECT_EQ(count("SELECT * FROM Question_Grp WHERE Question_Grp_ID BETWEEN 1 AND 11"), 11);
    // The total of 11 matches the 11 question groups checked above, and the choice must be in
    // position 1.
    EXPECT_EQ(count("SELECT * FROM Question_Choice WHERE Question_Choice_Id = 1 AND "
                    "Question_Choice_Desc = 'No specific reasons'"),
              11);
    EXPECT_EQ(count("SELECT * FROM Question_Choice WHERE Question_Choice_Desc = 'Other reasons' "
                    "AND Get_Descriptive_Response = 1"),
              11);
    // Every list named by a choice has entries.
    EXPECT_EQ(count("SELECT * FROM Question_Choice q WHERE Response_Choice_Grp_Id > 0 AND NOT "
                    "EXISTS (SELECT 1 FROM Response_Choice r WHERE r.Response_Choice_Grp_Id = "
                    "q.Response_Choice_Grp_Id)"),
              0);
    // Makes sure the check above had rows to look at; with no lists named it would pass without
    // testing anything.
    EXPECT_GT(count("SELECT * FROM Question_Choice WHERE Response_Choice_Grp_Id > 0"), 5);
}

// The choice positions that skip the timing question must name answers for
// which "when did you decide" makes no sense.
TEST_F(Catalogue, ChoicesThatSkipTheTimingQuestion)
{
    const struct
    {
        int question;
        QList<int> skipping;
    } table[] = {{1, {2, 3, 9}}, {2, {2, 3, 8}}, {3, {2, 7}}, {4, {2, 8}},
                 {6, {9}},       {7, {7}},       {8, {9}},    {9, {7}}};
    for (const auto &row : table) {
        // Adds the question number to every failure message of this pass.
        SCOPED_TRACE(row.question);
        const int last = row.skipping.last();
        EXPECT_EQ(text(QStringLiteral("SELECT Question_Choice_Desc FROM Question_Choice WHERE "
                                      "Question_Grp_Id = %1 AND Question_Choice_Id = %2")
                           .arg(row.question)
                           .arg(last)),
                  "I don't remember why");
        // Each longer list in the table starts its skipping choices at position 2, the one about a
        // mistake. A new row with several positions but without 2 would not fit this check.
        if (row.skipping.size() > 1) {
            EXPECT_TRUE(text(QStringLiteral("SELECT Question_Choice_Desc FROM Question_Choice "
                                            "WHERE Question_Grp_Id = %1 AND "
                                            "Question_Choice_Id = 2")
                                 .arg(row.question))
                            .contains("by mistake"));
        }
        // The text box choice is never one that skips: its answer has a time.
        QStringList positions;
        for (int p : row.skipping)
            positions.append(QString::number(p));
        // For question 1 the condition reads IN (2, 3, 9), and none of these may ask for a typed
        // answer.
        EXPECT_EQ(count(QStringLiteral("SELECT * FROM Question_Choice WHERE Question_Grp_Id = %1 "
                                       "AND Get_Descriptive_Response = 1 AND Question_Choice_Id "
                                       "IN (%2)")
                            .arg(row.question)
                            .arg(positions.join(QStringLiteral(", ")))),
                  0);
    }
}

TEST_F(Catalogue, EveryLookupListHasAnUndisclosedEntry)
{
    const struct
    {
        // Table and column names cannot be bound as SQL values, so they are put into the query
        // text from this fixed list.
        const char *table, *column;
    } lists[] = {{"Home_Ownership", "Home_Ownership_Desc"},
                 {"Income", "Income_Desc"},
                 {"Home_Type", "Home_Type_Desc"},
                 {"Years_Residence", "Years_Residence_Desc"},
                 {"Education_Level", "Education_Level_Desc"},
                 {"Employment_Status", "Employment_Status_Desc"},
                 {"Occupation", "Occupation_Desc"},
                 {"Student_Status", "Student_Status_Desc"},
                 {"Student_Level", "Student_Level_Desc"},
                 {"Family_Role", "Family_Role_Desc"},
                 {"Frequency_Repetition_Type", "Frequency_Repetition_Type_Description"},
                 {"Duration_Timeunit", "Duration_Timeunit_Description"},
                 {"Vehicle_Type", "Vehicle_Type_Desc"}};
    for (const auto &l : lists) {
        SCOPED_TRACE(l.table);
        // Exactly one, so the entry is neither missing nor offered twice.
        EXPECT_EQ(count(QStringLiteral("SELECT * FROM %1 WHERE %2 = '(Undisclosed/NA)'")
                            .arg(QLatin1String(l.table), QLatin1String(l.column))),
                  1);
        // Besides the undisclosed entry at least two real answers must remain.
        EXPECT_GE(count(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(l.table))), 3);
    }
}

TEST_F(Catalogue, StudentListsFitTheInterview)
{
    // Only levels of this survey are offered; the school questions open for
    // student status ids above 2.
    EXPECT_GT(count("SELECT * FROM Student_Level WHERE ALL_VERSION <> 0"), 5);
    // Some levels must be switched off as well, otherwise the filter on ALL_VERSION would make no
    // difference.
    EXPECT_GT(count("SELECT * FROM Student_Level WHERE ALL_VERSION = 0"), 0);
    // Together with the next check this holds the boundary from both sides: above 2 every status
    // speaks of a student, and up to 2 neither kind of student appears. The undisclosed entry,
    // which has no such word, must therefore have an id of 2 or less.
    EXPECT_EQ(count("SELECT * FROM Student_Status WHERE Student_Status_ID > 2 AND "
                    "Student_Status_Desc NOT LIKE '%student%'"),
              0);
    EXPECT_EQ(count("SELECT * FROM Student_Status WHERE Student_Status_ID <= 2 AND "
                    "Student_Status_Desc IN ('Full-time student', 'Part-time student')"),
              0);
    // The description is matched in full, so rewording this entry in the catalogue fails here.
    EXPECT_EQ(count("SELECT * FROM Occupation WHERE Occupation_Desc = 'Other (specify)'"), 1);
}
