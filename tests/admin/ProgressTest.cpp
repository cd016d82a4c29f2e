/*
 * Checks how the progress of households is read from a survey file and turned into text.
 * readProgress takes a path and gives a list of households with their members and days, which
 * formatProgress prints. The first test compares the full text for a demo made on a fixed day, the
 * second uses a household filled in by hand, and the third passes paths that must end in an
 * AdminError.
 */
#include "admin/Progress.h"
#include "AdminTestUtil.h"
#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "admin/SurveyFile.h"
#include "util/Clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::admin;

TEST(Progress, ListsTheDemoHouseholds)
{
    ProgramParts parts;
    QTemporaryDir dir;
    // Fixed before the demo is made, because the text below contains its dates. Yesterday, the
    // 13th, is still open, so only the 11th and 12th are final, and household 101 starts on the
    // following Monday.
    Clock::set(QDateTime(QDate(2027, 1, 14), QTime(14, 0))); // a Thursday
    const DemoFolder folder = makeDemoFolder(dir.path());

    EXPECT_EQ(formatProgress(readProgress(folder.databasePath)).toStdString(),
              "Household 101 (user id 1001): interview finished, survey week from Mon 2027-01-18\n"
              "  Erik Larsen (person 1): 0 days finalized\n"
              "  Maria Larsen (person 2): 0 days finalized\n"
              "  Sofie Larsen (person 3): 0 days finalized\n"
              "Household 102 (user id 1002): interview not finished, no survey week yet\n"
              "  no members yet\n"
              "Household 103 (user id 1003): interview finished, survey week from Mon 2027-01-11\n"
              "  Daniel Okafor (person 1): 2 days finalized: Mon 2027-01-11, Tue 2027-01-12\n"
              "  Grace Okafor (person 2): 2 days finalized: Mon 2027-01-11, Tue 2027-01-12\n");
}

TEST(Progress, CountsOnlyFinishedDaysAsFinalized)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    createSurveyFile(path, {{12, 1012, 4321}});
    {
        // The block ends the writing connection before readProgress opens the file.
        Connection db;
        db.open(path);
        // The 12th goes in before the 11th to show that the days come back sorted. 'F' counts as
        // finalized, 'I' is printed as begun, and the day with an empty status appears in neither
        // list.
        db.exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 1, 'Ann');"
                "INSERT INTO Finalize_Status VALUES (12, 1, '2027-01-12', 'F');"
                "INSERT INTO Finalize_Status VALUES (12, 1, '2027-01-11', 'F');"
                "INSERT INTO Finalize_Status VALUES (12, 1, '2027-01-13', 'I');"
                "INSERT INTO Finalize_Status VALUES (12, 1, '2027-01-14', '');");
    }
    const QList<HouseholdProgress> list = readProgress(path);
    ASSERT_EQ(list.size(), 1);
    ASSERT_EQ(list[0].members.size(), 1);
    EXPECT_EQ(list[0].members[0].finalizedDays,
              (QList<QDate>{QDate(2027, 1, 11), QDate(2027, 1, 12)}));
    EXPECT_EQ(formatProgress(list).toStdString(),
              "Household 12 (user id 1012): interview not finished, no survey week yet\n"
              "  Ann (person 1): 2 days finalized: Mon 2027-01-11, Tue 2027-01-12; "
              "begun: Wed 2027-01-13\n");
}

TEST(Progress, RefusesFilesThatAreNotSurveyDatabases)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.mdb"));
    const QString empty = dir.filePath(QStringLiteral("empty.mdb"));
    const QString other = dir.filePath(QStringLiteral("other.mdb"));
    {
        // The block closes the files before they are read. Opening e for writing is enough to
        // create a file of zero bytes.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("These are not the households you are looking for.\n");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        Connection db;
        db.open(other, Connection::Mode::Create);
        // A genuine database with a Groups table, but without the other columns and tables of a
        // survey file.
        db.exec("CREATE TABLE Groups (Group_ID INTEGER)");
    }
    const QString missing = dir.filePath(QStringLiteral("missing.mdb"));
    for (const QString &path : {text, empty, other, missing, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        try {
            readProgress(path);
            // Reached only if readProgress returned normally. The failure is recorded without
            // leaving the loop, so the remaining paths are still tried.
            ADD_FAILURE() << "no error";
        } catch (const AdminError &e) {
            // The message must name the path, so that the user can tell which file was refused.
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    // Reading never creates a file.
    EXPECT_FALSE(QFile::exists(missing));
    // SQLite accepts an empty file as an empty database, so the size shows that nothing was
    // written into it.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}
