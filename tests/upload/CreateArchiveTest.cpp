/*
 * Packs the survey database into a password-protected zip while the program still has it open,
 * then judges the result from outside. The SevenZip helper tests, lists or extracts the archive,
 * and the extracted copy is queried as a database of its own. The fixture supplies the open
 * connection and the folder that holds both the database and the archives. Failures are judged by
 * the return code and by what is left in that folder.
 */
#include "upload/CreateArchive.h"
#include "ArchiveTools.h"
#include "SurveyFixture.h"

#include <QDir>
#include <QFileInfo>

using namespace vanto;

namespace {

class CreateArchiveTest : public SurveyFixture
{
protected:
    // Rows of one household's week, committed as the calendar commits them.
    void writeScheduleRows(int count)
    {
        // One transaction covers the whole batch, and its commit comes before the helper returns,
        // so an archive made next is expected to hold these rows.
        Transaction tx(db->ConnectionVanto());
        // The counter serves as both Event_ID and the number in the description, so
        // writeScheduleRows(250) ends with event 250 described as "Event 250", which a test can
        // look up by name.
        for (int i = 1; i <= count; ++i)
            db->Execute(
                QStringLiteral("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, "
                               "Event_ID, Event_Sequence, Current, Type, Activity_Status, "
                               "Event_Type, Activity_ID, Location_ID, Start, \"End\", Duration, "
                               "Description) VALUES (12, 1, '2027-03-01', 1, ?, 1, 1, 'A', 'T', "
                               "'A', 1001, 101, '08:00:00', '09:00:00', 60, ?)"),
                {i, QStringLiteral("Event %1").arg(i)});
        tx.commit();
    }

    QStringList folderEntries() const
    {
        // Hidden entries are listed too, so a leftover work file whose name starts with a dot
        // would show up in the comparisons. The listing does not go into subfolders.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString archive() const { return dir.filePath(QStringLiteral("Grp_12_5.zip")); }
};

} // namespace

TEST_F(CreateArchiveTest, SevenZipOpensItWithThePasswordAndRefusesItWithout)
{
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("s3cret")), ArchiveOk);

    const SevenZip ok = SevenZip::test(archive(), QStringLiteral("s3cret"));
    EXPECT_EQ(ok.exitCode, 0) << ok.out.constData();
    // The -slt switch makes 7-Zip print one "Name = value" line per property, which gives the
    // checks below fixed text to search for. The password is joined to -p without a space.
    const SevenZip list = SevenZip::run(
        {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ps3cret"), archive()});
    EXPECT_TRUE(list.out.contains("Path = vanto.mdb")) << list.out.constData();
    EXPECT_TRUE(list.out.contains("Method = AES-256 Deflate")) << list.out.constData();
    EXPECT_NE(SevenZip::test(archive(), QStringLiteral("wrong")).exitCode, 0);
    EXPECT_NE(SevenZip::test(archive(), QString()).exitCode, 0) << "no password given";
}

TEST_F(CreateArchiveTest, HoldsTheSurveyFileAloneNotTheCopiesBesideIt)
{
    // The copy goes into a subfolder next to the database, so an archive made from the whole
    // folder instead of the one file would contain it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("backups")));
    ASSERT_TRUE(
        QFile::copy(path, dir.filePath(QStringLiteral("backups/vanto-2026-12-14_18-05-00.mdb"))));
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("pw")), ArchiveOk);
    const SevenZip list = SevenZip::run(
        {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ppw"), archive()});
    EXPECT_EQ(list.out.count("Path = "), 2) << "the archive itself and vanto.mdb\n"
                                            << list.out.constData();
    EXPECT_TRUE(list.out.contains("Path = vanto.mdb")) << list.out.constData();
    EXPECT_FALSE(list.out.contains("backups")) << list.out.constData();
}

TEST_F(CreateArchiveTest, HoldsTheRowsWrittenJustBeforeWhileTheProgramHasTheFileOpen)
{
    // These rows are committed through the connection that stays open during packing, so the
    // archive has to reflect what that connection wrote and not an older state of the file.
    writeScheduleRows(250);
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("pw")), ArchiveOk);
    ASSERT_TRUE(db->isConnectionOpen());

    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(SevenZip::extract(archive(), QStringLiteral("pw"), out));
    const QString copy = QDir(out).filePath(QStringLiteral("vanto.mdb"));
    // SQLite answers integrity_check with the single word ok when it finds no damage. The count
    // and the last row's text then show that the copy is complete as well as readable.
    EXPECT_EQ(scalarIn(copy, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(scalarIn(copy, QStringLiteral("SELECT COUNT(*) FROM Schedule")).toInt(), 250);
    EXPECT_EQ(
        scalarIn(copy, QStringLiteral("SELECT Description FROM Schedule WHERE Event_ID = 250"))
            .toString(),
        "Event 250");
    // The program goes on writing to its file after sending.
    exec(QStringLiteral("UPDATE Schedule SET Duration = 61 WHERE Event_ID = 1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Duration FROM Schedule WHERE Event_ID = 1")).toInt(),
              61);
}

TEST_F(CreateArchiveTest, LeavesNothingButTheArchiveInTheFolder)
{
    // Taken before packing, so whatever the fixture put in the folder counts as expected and the
    // archive is the one permitted addition.
    const QStringList before = folderEntries();
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("pw")), ArchiveOk);
    QStringList expected = before;
    expected << QStringLiteral("Grp_12_5.zip");
    // The new name was appended at the end, so both lists are sorted the same way before they are
    // compared.
    expected.sort();
    QStringList after = folderEntries();
    after.sort();
    EXPECT_EQ(after, expected);
}

TEST_F(CreateArchiveTest, ASecondArchiveOfTheSameNameReplacesTheFirst)
{
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("pw")), ArchiveOk);
    // The first archive was made before these rows existed, so a count of 3 in the extracted copy
    // can come only from the second one.
    writeScheduleRows(3);
    ASSERT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QStringLiteral("pw")), ArchiveOk);
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(SevenZip::extract(archive(), QStringLiteral("pw"), out));
    EXPECT_EQ(scalarIn(QDir(out).filePath(QStringLiteral("vanto.mdb")),
                       QStringLiteral("SELECT COUNT(*) FROM Schedule"))
                  .toInt(),
              3);
}

TEST_F(CreateArchiveTest, AFailureKeepsTheEarlierArchiveAndLeavesNoPartBehind)
{
    // Plain text is enough here, because the test compares bytes and does not open the earlier
    // file as a zip.
    QFile old(archive());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier archive");
    old.close();
    const QStringList before = folderEntries();

    // packArchive takes the source as a path, where CreateArchive takes a connection, so a
    // database file that does not exist can be named directly to force the failure.
    EXPECT_EQ(
        packArchive(archive(), dir.filePath(QStringLiteral("missing.mdb")), QStringLiteral("pw")),
        ArchiveWriteFailed);
    EXPECT_EQ(folderEntries(), before);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier archive");
}

TEST_F(CreateArchiveTest, RefusedWithoutPasswordOrFolder)
{
    EXPECT_EQ(CreateArchive(archive(), db->ConnectionVanto(), QString()), ArchiveNoPassword);
    EXPECT_FALSE(QFileInfo::exists(archive()));
    // Any result other than ArchiveOk passes, so the test does not tie a missing folder to one
    // particular error code.
    EXPECT_NE(CreateArchive(dir.filePath(QStringLiteral("no/such/folder/a.zip")),
                            db->ConnectionVanto(), QStringLiteral("pw")),
              ArchiveOk);
}
