/*
 * Fixes how Recordset moves, searches, edits, adds, clones and refreshes rows, and what reaches
 * the survey file. Most tests take the rows of household 12 from users(), change them through the
 * set, and read the file with scalar, so that the check does not rest on values the set itself
 * holds. A change stays pending until update or a move stores it or cancelUpdate drops it. Misuse,
 * such as moving on from the end, is expected to throw RecordsetError.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/NullReaders.h"

using namespace vanto;

namespace {

class RecordsetTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        // The row of household 13 lies outside what users() selects, so the table has four rows
        // while the set has three.
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind'), (12, 2, 'Bo', 'Lind'), (12, 3, 'Cy', 'Lind'), "
             "(13, 1, 'Dee', 'Holm')");
    }

    // Runs the query again on the shared Users command, so a reference from an earlier call shows
    // the new rows too. The order by matters, as the tests count on Ada, Bo and Cy in that order.
    Recordset &users()
    {
        Recordset &rs = db->command("Users");
        db->ReopenCommand(rs, "Select * from Users where Group_Id = 12 order by Person_ID");
        return rs;
    }
};

TEST_F(RecordsetTest, MovesThroughRowsAndReportsEnds)
{
    Recordset &rs = users();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.isBOF());
    QStringList names;
    for (rs.moveFirst(); !rs.isEOF(); rs.moveNext())
        names << rs.value("first_name").toString(); // names ignore case
    EXPECT_EQ(names, QStringList({"Ada", "Bo", "Cy"}));
    // The loop has left the set at its end, and moving on from there is an error rather than a
    // silent stop.
    EXPECT_THROW(rs.moveNext(), RecordsetError);
    rs.moveLast();
    EXPECT_EQ(rs.value(rs.fieldIndex("FIRST_NAME")), QVariant("Cy"));
    // From the last of three rows, two steps back reach Ada and the third passes the beginning,
    // where there is no row to read.
    rs.movePrevious();
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.isBOF());
    EXPECT_THROW(rs.value("First_Name"), RecordsetError);
    // Moving to a real row first leaves the unknown column as the only reason to throw.
    EXPECT_THROW(rs.moveFirst(); rs.value("No_Such_Column"), RecordsetError);
}

TEST_F(RecordsetTest, EmptySetIsAtBothEnds)
{
    Recordset &rs = db->command("Users");
    db->ReopenCommand(rs, "Select * from Users where Group_Id = 99");
    EXPECT_TRUE(rs.isEOF());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_EQ(rs.recordCount(), 0);
    // Searching an empty set is a plain miss and does not throw, so callers need no check
    // beforehand.
    EXPECT_FALSE(rs.find("Person_ID = 1"));
}

TEST_F(RecordsetTest, FindSearchesForwardFromTheCurrentRow)
{
    Recordset &rs = users();
    rs.moveFirst();
    rs.moveNext(); // on Bo
    EXPECT_FALSE(rs.find("Person_ID = 1")) << "rows before the current one are not searched";
    EXPECT_TRUE(rs.isEOF());
    rs.moveFirst();
    EXPECT_TRUE(rs.find("Person_ID = 3"));
    EXPECT_EQ(rs.value("First_Name"), QVariant("Cy"));
    EXPECT_TRUE(rs.find("Person_ID = 3")) << "the current row itself matches";
    rs.moveFirst();
    EXPECT_TRUE(rs.find("First_Name = 'bo'")) << "text compares without regard to case";
    EXPECT_EQ(rs.value("Person_ID").toInt(), 2);
    // A form of criterion that cannot be read throws. Returning false would look like a row that
    // was not found.
    EXPECT_THROW(rs.find("First_Name like 'B%'"), RecordsetError);
}

TEST_F(RecordsetTest, FindMatchesDatesWrittenBetweenHashes)
{
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2026-05-14', 'F'), (12, 1, '2026-05-15', "
         "'I')");
    Recordset &rs = db->command("Finalize_Status");
    db->ReopenCommand(rs, "Select * from Finalize_Status where Group_Id = 12 and Person_Id = 1");
    // The date is written month-day-year with a two-digit year, so this is 15 May 2026. Both rows
    // belong to the same person, so only the date can tell them apart.
    EXPECT_TRUE(rs.find("Day_Finalize_Date = #5-15-26#"));
    EXPECT_EQ(rs.value("Day_Finalize_Status"), QVariant("I"));
    EXPECT_EQ(rs.value("Day_Finalize_Date"), QVariant(QDate(2026, 5, 15)));
    rs.moveFirst();
    EXPECT_FALSE(rs.find("Day_Finalize_Date = #5-16-26#"));
}

TEST_F(RecordsetTest, EditStoresOnUpdateAndCancelLeavesTheRowAlone)
{
    Recordset &rs = users();
    rs.moveFirst();
    // The first setValue starts the edit. The set shows the new value at once, but the file keeps
    // the old one until update.
    rs.setValue("Last_Name", "Berg");
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Edit);
    EXPECT_EQ(rs.value("Last_Name"), QVariant("Berg"));
    rs.cancelUpdate();
    EXPECT_EQ(rs.value("Last_Name"), QVariant("Lind"));
    EXPECT_EQ(scalar("select Last_Name from Users where Group_ID=12 and Person_ID=1"),
              QVariant("Lind"));

    rs.setValue("Last_Name", "Berg");
    rs.setValue("Read_weekly", true);
    rs.update();
    EXPECT_EQ(scalar("select Last_Name from Users where Group_ID=12 and Person_ID=1"),
              QVariant("Berg"));
    EXPECT_EQ(scalar("select Read_weekly from Users where Group_ID=12 and Person_ID=1"),
              QVariant(1));
    // Three members share the name Lind, so a count of one shows that the update reached the
    // current row alone.
    EXPECT_EQ(scalar("select count(*) from Users where Last_Name='Berg'"), QVariant(1));
}

TEST_F(RecordsetTest, MovingOffAnEditedRowStoresIt)
{
    Recordset &rs = users();
    rs.moveFirst();
    rs.setValue("First_Name", "Ann");
    // No update is called here: the move itself stores the pending change. Code that wants to drop
    // an edit has to call cancelUpdate before it moves.
    rs.moveNext();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    EXPECT_EQ(scalar("select First_Name from Users where Group_ID=12 and Person_ID=1"),
              QVariant("Ann"));
}

TEST_F(RecordsetTest, AddNewStoresARowWithTheTableDefaults)
{
    Recordset &rs = users();
    rs.addNew();
    rs.setValue("Group_ID", 12);
    rs.setValue("Person_ID", 4);
    rs.setValue("First_Name", "Dag");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.value("First_Name"), QVariant("Dag"));
    // Is_Adult was never set, so its value can only come from the table once the row is stored.
    EXPECT_EQ(rs.value("Is_Adult"), QVariant(false)) << "defaults are read back";
    // After the insert the set stands on the new row, and a further edit must change that row and
    // not add another. The final count of five is the four rows from SetUp and this one.
    rs.setValue("Is_Adult", true);
    rs.update();
    EXPECT_EQ(scalar("select Is_Adult from Users where Group_ID=12 and Person_ID=4"), QVariant(1));

    rs.moveFirst();
    rs.addNew();
    rs.setValue("First_Name", "Nobody");
    rs.cancelUpdate();
    EXPECT_EQ(rs.value("First_Name"), QVariant("Ada")) << "cancel returns to the row before";
    EXPECT_EQ(scalar("select count(*) from Users"), QVariant(5));
}

TEST_F(RecordsetTest, TypedTextIsStoredAsABoundValue)
{
    // The quotes and the semicolon would end a text and start a new statement if this were pasted
    // into SQL. It is stored once through the set and once through a parameter, and must come back
    // unchanged both times.
    const QString typed = "O'Brien\"); DROP TABLE Users; --";
    Recordset &rs = users();
    rs.moveFirst();
    rs.setValue("Last_Name", typed);
    rs.update();
    db->Execute("Update Users set First_Name = ? where Group_ID = 12 and Person_ID = 2", {typed});
    EXPECT_EQ(scalar("select Last_Name from Users where Group_ID=12 and Person_ID=1"),
              QVariant(typed));
    EXPECT_EQ(scalar("select First_Name from Users where Group_ID=12 and Person_ID=2"),
              QVariant(typed));
    EXPECT_EQ(scalar("select count(*) from Users"), QVariant(4));
}

TEST_F(RecordsetTest, DatesTimesAndBooleansRoundTripInTheirStoredForms)
{
    Recordset &rs = db->opened("Schedule");
    rs.addNew();
    rs.setValue("Group_ID", 12);
    rs.setValue("Person_ID", 1);
    rs.setValue("Event_ID", 1);
    rs.setValue("Event_Sequence", 1);
    rs.setValue("Week_Beg_Date", QDate(2026, 5, 11));
    // The column holds a time of day, so the date part is dropped on the way to the file and only
    // 08:30:00 is stored.
    rs.setValue("Start", QDateTime(zeroDate(), QTime(8, 30)));
    rs.setValue("End", QTime(23, 59, 59));
    rs.setValue("EntryDate", QDateTime(QDate(2026, 5, 10), QTime(14, 5, 9)));
    rs.setValue("Current", true);
    rs.update();
    // End is a keyword in SQL, so the column name needs quotes.
    EXPECT_EQ(scalar("select Week_Beg_Date || '|' || Start || '|' || \"End\" || '|' || EntryDate "
                     "|| '|' || Current from Schedule"),
              QVariant("2026-05-11|08:30:00|23:59:59|2026-05-10 14:05:09|1"));
    // Reads the rows from the file again, so the checks below see converted stored text and not
    // the values set above. Start went in as a date with a time and comes back as a time.
    rs.requery();
    EXPECT_EQ(rs.value("Week_Beg_Date"), QVariant(QDate(2026, 5, 11)));
    EXPECT_EQ(rs.value("Start"), QVariant(QTime(8, 30)));
    EXPECT_EQ(rs.value("Current"), QVariant(true));
    EXPECT_EQ(rs.value("Vehicle_ID"), QVariant());
}

TEST_F(RecordsetTest, CloneSharesRowsAndAddsToThem)
{
    Recordset &rs = users();
    rs.moveLast();
    // The clone shares the rows with the original but not the place in them, so adding through the
    // clone must leave the original on Cy.
    auto copy = rs.clone();
    EXPECT_EQ(copy->value("First_Name"), QVariant("Ada")) << "a clone has its own cursor";
    EXPECT_EQ(rs.value("First_Name"), QVariant("Cy"));
    copy->addNew();
    copy->setValue("Group_ID", 12);
    copy->setValue("Person_ID", 9);
    copy->update();
    EXPECT_EQ(rs.recordCount(), 4) << "the original sees the clone's new row";
    EXPECT_EQ(rs.value("First_Name"), QVariant("Cy"));
    EXPECT_EQ(scalar("select count(*) from Users where Person_ID = 9"), QVariant(1));

    rs.moveLast();
    rs.moveNext();
    ASSERT_TRUE(rs.isEOF());
    copy->addNew();
    copy->setValue("Group_ID", 12);
    copy->setValue("Person_ID", 10);
    copy->update();
    EXPECT_TRUE(rs.isEOF()) << "a set at its end stays there when a clone adds a row";
    // At its end a set's position equals the number of rows, now five. Had it stayed at four, the
    // set would suddenly stand on the row the clone added.
    EXPECT_EQ(rs.position(), 5);
}

TEST_F(RecordsetTest, BookmarksReturnToARow)
{
    Recordset &rs = users();
    rs.moveFirst();
    rs.moveNext();
    const auto mark = rs.bookmark();
    rs.moveLast();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.value("First_Name"), QVariant("Bo"));
    // The set has three rows, so 17 marks none of them, and the call throws instead of moving
    // somewhere else.
    EXPECT_THROW(rs.setBookmark(17), RecordsetError);
}

TEST_F(RecordsetTest, RequeryAndResyncSeeOtherWriters)
{
    Recordset &rs = users();
    // These statements go to the file past the set, as another writer's would, so the set shows
    // the old values until it is told to read again.
    exec("UPDATE Users SET First_Name = 'Alma' WHERE Group_ID = 12 AND Person_ID = 1");
    exec("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 7)");
    rs.resync();
    EXPECT_EQ(rs.value("First_Name"), QVariant("Alma"));
    EXPECT_EQ(rs.recordCount(), 3) << "resync reads values, not new rows";
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(RecordsetTest, JoinedRowsWriteOnlyTheirFirstTable)
{
    exec("INSERT INTO Groups_Locations VALUES (12, 1)");
    Recordset &rs = db->command("ViewGrpLocDesc");
    db->LoadGroupData(12, 1);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value("Location_Description"), QVariant("Home"));
    rs.setValue("Location_Description", "Castle");
    // The change is aimed at the first table of the join, which does not have this column, so
    // SQLite refuses the statement.
    EXPECT_THROW(rs.update(), SqliteError);
    // The refused edit is still pending. Without this, a later move would try to store it again.
    rs.cancelUpdate();
    EXPECT_EQ(scalar("select Location_Description from Locations where Location_ID = 1"),
              QVariant("Home"));
}

TEST_F(RecordsetTest, ServesAsAModelForGrids)
{
    Recordset &rs = users();
    const int col = rs.fieldIndex("First_Name");
    EXPECT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.headerData(col, Qt::Horizontal).toString(), "First_Name");
    EXPECT_EQ(rs.data(rs.index(1, col)), QVariant("Bo"));
    // A change made through the model is stored at once, with no call to update, as the check on
    // the file shows.
    EXPECT_TRUE(rs.setData(rs.index(2, col), "Cyd"));
    EXPECT_EQ(scalar("select First_Name from Users where Group_ID=12 and Person_ID=3"),
              QVariant("Cyd"));
    // A set from OpenQuery is for reading only: a grid gets no editable cells, and setting a value
    // in code throws.
    auto query = db->OpenQuery("select * from Users");
    EXPECT_FALSE(query->flags(query->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_THROW(query->setValue(0, 1), RecordsetError);
}

} // namespace
