/*
 * Exercises DEVanto on real database files: which files it opens or refuses, which rows its
 * commands hold once a household member is loaded, and how lookups, copies, inserts and
 * transactions behave. Most tests write rows with exec, call DEVanto, and then read the outcome
 * through the command recordsets or from the file with scalar. The fixture's connection holds its
 * survey file, so the tests of refused files make their own in a temporary folder. The last test
 * needs that no DEVanto instance is alive when it starts.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/DatabaseOpenError.h"
#include "database/NullReaders.h"
#include "util/ItemSink.h"

#include <QFile>
#include <QFileInfo>

using namespace vanto;

namespace {

class DEVantoTest : public SurveyFixture
{
};

// Stands in for a list on screen. Counting the clears beside the items lets a test tell a list
// that was emptied once and filled from one that was merely added to.
struct RecordingSink : ItemSink
{
    QList<QPair<QString, QVariant>> items;
    int clears = 0;
    void clear() override
    {
        ++clears;
        items.clear();
    }
    void addItem(const QString &text, const QVariant &data) override { items.append({text, data}); }
};

// Gives the message of a refused open, or an empty string when the open succeeds. Only
// DatabaseOpenError is caught, so another kind of exception fails the calling test. The DEVanto is
// local and does not outlive the call.
QString openFailure(const QString &path)
{
    DEVanto d(path);
    try {
        d.openConnection();
    } catch (const DatabaseOpenError &e) {
        return e.message();
    }
    return QString();
}

TEST(DEVantoOpen, MissingFileIsNamedWithItsFolderAndNeverCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vanto.mdb");
    const QString msg = openFailure(path);
    EXPECT_TRUE(msg.contains("vanto.mdb")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(dir.path()))) << msg.toStdString();
    // SQLite creates a missing file by default, so a mistyped path could otherwise leave an empty
    // database behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(DEVantoOpen, ForeignFilesAreRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("text.mdb");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes lack the header of an SQLite file, so they cannot be read as a database. The size
    // is compared afterwards to show that the file was not replaced or extended.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_TRUE(openFailure(text).contains("not a Vanto survey database"));
    EXPECT_EQ(QFileInfo(text).size(), 4096);

    const QString other = dir.filePath("other.mdb");
    {
        // The inner block ends this connection before openFailure tries the same file.
        Connection c;
        c.open(other, Connection::Mode::Create);
        c.exec("CREATE TABLE Recipes (Name TEXT)");
    }
    EXPECT_TRUE(openFailure(other).contains("has no table Activities"));

    const QString partial = dir.filePath("partial.mdb");
    // A complete survey file with a single table dropped shows that the check looks past the first
    // table and names the one that is gone.
    admin::createSurveyFile(partial, {});
    {
        Connection c;
        c.open(partial);
        c.exec("DROP TABLE Finalize_Status");
    }
    EXPECT_TRUE(openFailure(partial).contains("has no table Finalize_Status"));
}

TEST_F(DEVantoTest, ASecondCopyIsToldTheFileIsInUse)
{
    // The fixture already has this file open, so a second DEVanto plays the other copy of the
    // program.
    const QString msg = openFailure(path);
    EXPECT_TRUE(msg.contains("in use by another copy of Vanto")) << msg.toStdString();
    db->closeConnection();
    EXPECT_TRUE(openFailure(path).isEmpty()) << "the file is free again once closed";
}

TEST_F(DEVantoTest, OffersTheNamedCommands)
{
    EXPECT_EQ(db->commandNames().size(), 40);
    for (const QString &name : db->commandNames()) {
        if (name == "sqlUsersByGrp")
            continue;
        Recordset &rs = db->opened(name);
        EXPECT_TRUE(rs.isOpen()) << name.toStdString();
    }
    // The addresses are compared because both spellings must lead to one recordset. Two objects
    // would have separate cursors and edits.
    EXPECT_EQ(&db->command("schedule"), &db->command("Schedule"));
}

TEST_F(DEVantoTest, LoadGroupDataShowsOneHouseholdAndMember)
{
    // Rows of household 13 stand beside those of household 12 in these tables, so a load that
    // forgets to filter by household gives a count that is too high.
    exec("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 1), (12, 2), (13, 1)");
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES "
         "(12, 1, 1, 1), (12, 2, 2, 1), (13, 1, 1, 1)");
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2026-05-11', 'F'), (12, 2, '2026-05-11', "
         "'F')");
    exec("INSERT INTO Vehicles (Vehicle_ID, Group_ID) VALUES (1201, 12), (1301, 13)");
    exec("INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group) VALUES "
         "(1200001, 'Gran''s', 12), (1300001, 'Theirs', 13), (900, 'Null owner', NULL)");
    exec("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID) VALUES (12, 1201, 1, 7), "
         "(13, 1301, 1, 8)");

    // Users, Vehicles and GPS_Trips are filtered by household, while Schedule and Finalize_Status
    // are filtered by member as well. Household 12 has two Schedule rows, and only the one of
    // person 1 is loaded.
    db->LoadGroupData(12, 1);
    EXPECT_EQ(db->command("Users").recordCount(), 2);
    EXPECT_EQ(db->command("Schedule").recordCount(), 1);
    EXPECT_EQ(db->command("Finalize_Status").recordCount(), 1);
    EXPECT_EQ(db->command("Vehicles").recordCount(), 1);
    EXPECT_EQ(db->command("GPS_Trips").recordCount(), 1);
    EXPECT_TRUE(db->command("Answer").isOpen());

    Recordset &locs = db->command("Locations");
    EXPECT_TRUE(locs.find("Location_ID = 1200001"));
    // A search runs forward from the current row, and a miss leaves the set at its end, so each
    // search starts again from the first row.
    locs.moveFirst();
    EXPECT_TRUE(locs.find("Location_ID = 900")) << "a Null owner is a shared place";
    locs.moveFirst();
    EXPECT_FALSE(locs.find("Location_ID = 1300001")) << "another household's place";
    locs.moveFirst();
    // This place is not inserted above. It comes with the survey file and must stay visible to the
    // household.
    EXPECT_TRUE(locs.find("Location_ID = 101"));

    Recordset &levels = db->command("Student_Level");
    for (levels.moveFirst(); !levels.isEOF(); levels.moveNext())
        EXPECT_TRUE(levels.value("ALL_VERSION").toBool());

    // No row was stored for person 0, so the two sets filtered by member become empty on this
    // second load. The rows of person 1 must not linger.
    db->LoadGroupData(12, 0);
    EXPECT_EQ(db->command("Schedule").recordCount(), 0) << "person 0 is the interview";
    EXPECT_EQ(db->command("Finalize_Status").recordCount(), 0);
}

TEST_F(DEVantoTest, MaxIdCountsOnlyTheHousehold)
{
    // A household without rows gives 0 rather than Null, so that adding one yields a first id of
    // 1.
    EXPECT_EQ(db->MaxId("Schedule", "Event_ID", 12), 0);
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES "
         "(12, 1, 4, 1), (12, 2, 9, 1), (13, 1, 300, 1)");
    // The highest id is taken over all members: person 1 has 4 and person 2 has 9, so the answer
    // is 9. The 300 of household 13 does not count.
    EXPECT_EQ(db->MaxId("Schedule", "Event_ID", 12), 9);
    EXPECT_EQ(db->MaxId("Schedule", "Event_ID", 13), 300);
    EXPECT_EQ(db->MaxId("Schedule", "Event_ID", 14), 0);
    // A table name cannot be bound as a parameter in SQL, so text that is more than a name has to
    // be refused before it becomes part of a statement.
    EXPECT_THROW(db->MaxId("Schedule; drop table Users", "Event_ID", 12), RecordsetError);
}

TEST_F(DEVantoTest, LookupsOfModesAndPlaces)
{
    EXPECT_FALSE(db->ModeDescription(4).isEmpty());
    // An unknown id gives empty text and not an exception, so a caller can show the result as it
    // is.
    EXPECT_EQ(db->ModeDescription(32000), "");
    EXPECT_EQ(db->LocationDescription(1), "Home");
    EXPECT_EQ(db->LocationDescription(-5), "");
    EXPECT_FALSE(db->OpenActivity(1001)->isEOF());
    EXPECT_TRUE(db->OpenLocation(424242)->isEOF());

    RecordingSink sink;
    // An old entry is put in first. If the fill did not clear the sink, the count below would be
    // one too high.
    sink.items.append({"stale", 0});
    db->FillModeList(sink);
    EXPECT_EQ(sink.clears, 1);
    EXPECT_EQ(sink.items.size(), db->command("Modes").recordCount());
    bool hasFour = false;
    // The entry has to pair the id as its data with the description as its text, so both are
    // checked on the same item.
    for (const auto &item : sink.items)
        hasFour |= item.second.toInt() == 4 && item.first == db->ModeDescription(4);
    EXPECT_TRUE(hasFour);
}

TEST_F(DEVantoTest, CopyRecordAsNewAddsAFullCopy)
{
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence, Description, "
         "Start, Current) VALUES (12, 1, 5, 1, 'swim', '07:00:00', 1)");
    db->LoadGroupData(12, 1);
    Recordset &rs = db->command("Schedule");
    // The copy is a new row still waiting to be stored, filled with the values of the current row.
    // Fields that must differ are set before update writes it.
    auto copy = db->CopyRecordAsNew(rs);
    copy->setValue("Event_Sequence", 2);
    copy->setValue("Current", false);
    copy->update();
    // Description and Start come from the copied row and Current was set to false, so 'swim',
    // '07:00:00' and 0 join to this text.
    EXPECT_EQ(scalar("select Description || Start || Current from Schedule where Event_Sequence=2"),
              QVariant("swim07:00:000"));
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(DEVantoTest, AddUserActivitySeedsFlagsFromTheActivity)
{
    // The flags alternate between 1 and 0, so a flag read from the column next to its own changes
    // the text compared below.
    exec("UPDATE Activities SET Ask_Frequency = 1, Ask_Duration = 0, Ask_Hours = 1, "
         "Ask_Involved_Persons = 0, Ask_Substitute_Persons = 1 WHERE Activity_ID = 1001");
    EXPECT_TRUE(db->AddUserActivity(12, 2, 1001));
    EXPECT_EQ(scalar("select Is_Frequent || Know_Typical_Duration || Know_Typical_Time || "
                     "Has_Involved_Persons || Has_Substitute_Persons from User_Activities "
                     "where Group_ID = 12 and Person_ID = 2 and Activity_ID = 1001"),
              QVariant("10101"));
    EXPECT_TRUE(prompts.shown().isEmpty());

    EXPECT_FALSE(db->AddUserActivity(12, 2, 1001)) << "a second row for the same key fails quietly";
    EXPECT_TRUE(prompts.shown().isEmpty());

    // Unlike a repeated key, an activity that does not exist is reported with a prompt, and no row
    // is added. That is why the count at the end is still 1.
    EXPECT_FALSE(db->AddUserActivity(12, 2, 987654));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Internal Error");
    EXPECT_EQ(prompts.shown()[0].text, "Internal Error 0502: Invalid Activity Id 987654");
    EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(scalar("select count(*) from User_Activities"), QVariant(1));
}

TEST_F(DEVantoTest, TransactionsRollBackUnlessCommittedAndNest)
{
    {
        // Leaving the block without commit undoes the insert, so an early return or an exception
        // cannot leave half a change.
        Transaction tx(db->connection());
        db->Execute("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 1)");
    }
    EXPECT_EQ(scalar("select count(*) from Users"), QVariant(0));
    {
        Transaction outer(db->connection());
        db->Execute("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 1)");
        {
            // This inner transaction is not committed, so person 2 is undone alone. Person 1 from
            // the outer transaction and person 3 from the next inner one remain, which gives
            // "1,3".
            Transaction inner(db->connection());
            db->Execute("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 2)");
        }
        {
            Transaction inner(db->connection());
            db->Execute("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 3)");
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(scalar("select group_concat(Person_ID) from Users"), QVariant("1,3"));
    {
        // The outer transaction is never committed here, so person 4 goes although the inner one
        // was. The two rows from before remain.
        Transaction outer(db->connection());
        {
            Transaction inner(db->connection());
            db->Execute("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 4)");
            inner.commit();
        }
    }
    EXPECT_EQ(scalar("select count(*) from Users"), QVariant(2))
        << "an inner commit is undone with its outer transaction";
}

TEST(DEVantoInstance, NeverOpensAFileByItself)
{
    // An instance left alive by another test would make the checks below meaningless, so the test
    // stops here if there is one.
    ASSERT_FALSE(DEVanto::hasInstance());
    EXPECT_THROW(DEVanto::instance(), NoDatabaseError);
    EXPECT_FALSE(QFileInfo::exists("vanto.mdb"));
}

} // namespace
