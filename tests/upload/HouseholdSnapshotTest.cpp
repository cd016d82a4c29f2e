/*
 * Checks that a copy made for sending carries one household out of a shared survey file, and that
 * the original keeps them all. SetUp() builds a demo survey and opens it; the tests then take a
 * snapshot or pack archives through that connection and look at the result from outside, with
 * queries by file path, a search of the raw bytes, or the admin program run as a separate process.
 * foreignRows() does the main comparison, table by table.
 */
#include "ArchiveTools.h"
#include "admin/DemoFolder.h"
#include "database/HouseholdTables.h"
#include "database/Sqlite.h"
#include "upload/CreateArchive.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// The demo's file, which three households share, opened as the program
// opens it.
class HouseholdSnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        demo = admin::makeDemoFolder(dir.filePath(QStringLiteral("demo")));
        db.open(demo.databasePath);
    }

    // Rows per household table that are not the household's own.
    static QStringList foreignRows(const QString &file, int groupId)
    {
        // Each entry names a table and its number of foreign rows, so a failed comparison shows
        // where they are. An empty list means none were found.
        QStringList found;
        for (const HouseholdTable &t : householdTables()) {
            // GPS points have no group column and are tied to a household through their trip:
            // vehicle 10301 and trip 1 give 10301 * 1000 + 1 = 10301001. In the other tables, rows
            // whose group is zero, negative or null are not counted as foreign.
            const QString sql =
                t.groupColumn.isEmpty()
                    ? QStringLiteral("SELECT COUNT(*) FROM GPS_Tracking_Data WHERE Trip_ID NOT IN "
                                     "(SELECT Vehicle_ID * 1000 + Trip_ID FROM GPS_Trips "
                                     "WHERE Group_ID = %1)")
                          .arg(groupId)
                    : QStringLiteral(
                          "SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" > 0 AND \"%2\" <> %3")
                          .arg(t.name, t.groupColumn)
                          .arg(groupId);
            if (const int n = scalarIn(file, sql).toInt(); n > 0)
                found.append(QStringLiteral("%1: %2").arg(t.name).arg(n));
        }
        return found;
    }

    // Members are destroyed in reverse order, so the connection goes before the folder holding its
    // database is removed.
    QTemporaryDir dir;
    admin::DemoFolder demo;
    Connection db;
};

} // namespace

// Send data's copy holds the logged-in household alone (rows, login, GPS
// points, and nothing of the others left in free pages); the file itself
// keeps every household.
TEST_F(HouseholdSnapshotTest, KeepsOnlyTheLoggedInHousehold)
{
    const QString otherName =
        scalarIn(demo.databasePath,
                 QStringLiteral("SELECT Last_Name FROM Users WHERE Group_ID = 101 LIMIT 1"))
            .toString();
    // The byte search further down needs real text to look for.
    ASSERT_FALSE(otherName.isEmpty());
    // A recorded trip of household 101's and one of 103's, with their points.
    db.exec(QStringLiteral(R"(
        INSERT INTO GPS_Trips VALUES (101, 10101, 1, 5001, '2026-12-08 08:00:00',
                                      '2026-12-08 08:20:00', 38.5, -121.7, 0, 38.6, -121.5, 0.5),
                                     (103, 10301, 1, 5002, '2026-12-08 09:00:00',
                                      '2026-12-08 09:20:00', 38.5, -121.7, 0, 38.6, -121.5, 0.5);
        INSERT INTO GPS_Tracking_Data VALUES (10101001, '2026-12-08 08:00:00', 38.5, -121.7, 0),
                                             (10301001, '2026-12-08 09:00:00', 38.5, -121.7, 0);
    )"));

    const DatabaseSnapshot snapshot(db, dir.path(), 103);
    ASSERT_TRUE(snapshot.ok());
    // group_concat joins all the ids it finds, so a second household would show up as a longer
    // string.
    EXPECT_EQ(scalarIn(snapshot.path(), QStringLiteral("SELECT group_concat(Group_ID) FROM Groups"))
                  .toString(),
              QStringLiteral("103"));
    EXPECT_EQ(foreignRows(snapshot.path(), 103), QStringList());
    EXPECT_GT(scalarIn(snapshot.path(), QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(), 0);
    EXPECT_EQ(scalarIn(snapshot.path(),
                       QStringLiteral("SELECT group_concat(Trip_ID) FROM GPS_Tracking_Data"))
                  .toString(),
              QStringLiteral("10301001"));
    EXPECT_GT(scalarIn(snapshot.path(), QStringLiteral("SELECT COUNT(*) FROM Activities")).toInt(),
              0)
        << "the catalogue stays";
    // A query cannot show what deleted rows have left behind, so the file is searched as plain
    // bytes.
    QFile copy(snapshot.path());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_FALSE(copy.readAll().contains(otherName.toUtf8())) << otherName.toStdString();

    EXPECT_EQ(scalarIn(demo.databasePath, QStringLiteral("SELECT COUNT(*) FROM Groups")).toInt(),
              3);
    EXPECT_FALSE(foreignRows(demo.databasePath, 103).isEmpty());
}

// The round trip: what Send data packs from the demo's file is collected by
// the back office as that one household.
TEST_F(HouseholdSnapshotTest, WhatIsSentFromTheDemoCollects)
{
    const QString incoming = dir.filePath(QStringLiteral("received"));
    QDir().mkpath(incoming);
    // Both archives come from the same open database; the last argument picks the household that
    // goes into each.
    for (int g : {101, 102})
        ASSERT_EQ(CreateArchive(QDir(incoming).filePath(QStringLiteral("Grp_%1_13.zip").arg(g)), db,
                                QStringLiteral("demo-archive"), DefaultArchiveLevel, g),
                  ArchiveOk);
    const QString pw = dir.filePath(QStringLiteral("archive.pw"));
    {
        // The inner block closes the file, and so flushes it, before the other process reads it.
        // The archives were packed without the line break, so the reader must not count it as part
        // of the password.
        QFile f(pw);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("demo-archive\n");
    }
    QProcess p;
    p.start(QStringLiteral(VANTO_ADMIN_EXE),
            {QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pw, incoming});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    // Two archives went into an empty folder, so both must count as newly loaded.
    EXPECT_TRUE(out.contains(QStringLiteral("Loaded 2, replaced 0, unchanged 0, skipped 0.")))
        << out.toStdString();
}
