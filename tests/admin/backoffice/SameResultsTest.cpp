/*
 * Collects the same archives into an SQLite and a PostgreSQL store and requires the same text and
 * files from both. One loop does the collecting, audit and export for each store, keeping the
 * texts in lists and the files in folders numbered like the stores; the comparisons follow once
 * both are done. Since two equal results could still both be wrong, the last part reads the first
 * store's GeoJSON files and checks them against the rows inserted at the start. Without a
 * PostgreSQL server the test fails rather than being skipped.
 */
#include "BackOfficeFixture.h"
#include "PostgresServer.h"

#include "admin/backoffice/Audit.h"
#include "admin/backoffice/Collect.h"
#include "admin/backoffice/Export.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vanto::admin;

// The demo households, one sent again with GPS trips and one with awkward
// names, collected into SQLite and into PostgreSQL: the same summary, audit
// and exports, byte for byte.
TEST_F(BackOfficeFixture, BothStoresGiveTheSameAuditAndExports)
{
    REQUIRE_POSTGRES();
    QStringList archives = demoArchives();
    const QString gps = householdFile(103, QStringLiteral("gps.mdb"));
    // A tracking row's key is the vehicle times 1000 plus the trip: vehicle 7 has three points
    // under 7001 and one under 7002. The place's latitude is computed as 0.1 + 0.2, which as a
    // double is 0.30000000000000004, so a store or export that rounds to fewer digits shows up.
    execOn(gps, QStringLiteral(R"(
        INSERT INTO GPS_Trips VALUES (103, 7, 1, 5001, '2026-12-08 08:00:00', '2026-12-08 08:20:00',
                                      38.5449, -121.7405, 0, 38.5816, -121.4944, 0.5),
                                     (103, 7, 2, 5002, '2026-12-08 17:00:00', '2026-12-08 17:05:00',
                                      38.5816, -121.4944, 0, 38.5816, -121.4944, 0);
        INSERT INTO GPS_Tracking_Data VALUES (7001, '2026-12-08 16:00:00', 38.5449, -121.7405, 0),
                                             (7001, '2026-12-08 16:10:00', 38.56, -121.6, 61.2),
                                             (7001, '2026-12-08 16:20:00', 38.5816, -121.4944, 0.5),
                                             (7002, '2026-12-09 01:00:00', 38.5816, -121.4944, 0);
        INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group,
                               Latitude, Longitude)
        VALUES (10300001, 'Community garden', 103, 0.1 + 0.2, -121.123456789012345);
    )"));
    archives.append(archive(gps, QStringLiteral("Grp_103_14.zip")));
    const QString awkward = householdFile(101, QStringLiteral("awkward.mdb"));
    // Quotes, a comma and a line break need quoting in CSV; the backslash, the tab and the
    // accented letter must come out of both stores alike.
    execOn(awkward, QStringLiteral("UPDATE Users SET First_Name = 'Jo \"JJ\", the 2nd', "
                                   "Last_Name = 'Line' || char(10) || 'break, \\ and tab' || "
                                   "char(9) || 'é' WHERE Person_ID = 2"));
    archives.append(archive(awkward, QStringLiteral("Grp_101_14.zip")));

    // Index 0 is SQLite and index 1 PostgreSQL, here and in the lists and export folders below.
    QStringList urls{QStringLiteral("sqlite:") + path(QStringLiteral("survey.sqlite")),
                     PostgresServer::instance().createDatabase()};
    ASSERT_FALSE(urls[1].isEmpty()) << PostgresServer::instance().error().toStdString();
    QStringList summaries, audits;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        // The PostgreSQL URL carries the server's password, so the trace shown with a failure uses
        // the masked form.
        SCOPED_TRACE(maskedStoreUrl(urls[i]).toStdString());
        auto store = openStore(urls[i]);
        const CollectSummary s = collectArchives(archives, ArchivePassword, *store);
        // The three households load first; the two archives appended after them, for 103 and 101,
        // then replace what was stored.
        EXPECT_EQ(s.count(CollectResult::Kind::Loaded), 3);
        EXPECT_EQ(s.count(CollectResult::Kind::Replaced), 2);
        summaries.append(formatSummary(s));
        const QList<MemberAudit> audit = auditStore(*store);
        EXPECT_FALSE(audit.isEmpty());
        audits.append(auditCsv(audit) + formatAuditTable(audit));
        exportStore(*store, path(QStringLiteral("export_%1").arg(i)));
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    // As std::string, a mismatch is printed as readable text.
    EXPECT_EQ(audits[0].toStdString(), audits[1].toStdString());

    const QStringList files = QDir(path(QStringLiteral("export_0"))).entryList(QDir::Files);
    // One file for each table and two more, which fits the two GeoJSON files read below.
    EXPECT_EQ(files.size(), storeTables().size() + 2);
    EXPECT_EQ(files, QDir(path(QStringLiteral("export_1"))).entryList(QDir::Files));
    for (const QString &f : files) {
        SCOPED_TRACE(f.toStdString());
        const QByteArray a = fileBytes(path(QStringLiteral("export_0/") + f));
        // Two empty files would compare as equal.
        EXPECT_FALSE(a.isEmpty());
        EXPECT_EQ(a.toStdString(), fileBytes(path(QStringLiteral("export_1/") + f)).toStdString());
    }

    // The tracks: one line of three points for trip 1 of vehicle 7, a point for trip 2.
    const QJsonArray tracks =
        QJsonDocument::fromJson(fileBytes(path(QStringLiteral("export_0/GPS_Tracks.geojson"))))
            .object()
            .value(QStringLiteral("features"))
            .toArray();
    ASSERT_EQ(tracks.size(), 2);
    const QJsonObject line = tracks[0].toObject();
    EXPECT_EQ(line[QStringLiteral("geometry")][QStringLiteral("type")].toString(),
              QStringLiteral("LineString"));
    EXPECT_EQ(line[QStringLiteral("geometry")][QStringLiteral("coordinates")].toArray().size(), 3);
    // GeoJSON puts longitude first: the second tracking row, latitude 38.56 and longitude -121.6,
    // becomes [-121.6, 38.56].
    EXPECT_EQ(line[QStringLiteral("geometry")][QStringLiteral("coordinates")][1].toArray(),
              (QJsonArray{-121.6, 38.56}));
    EXPECT_EQ(line[QStringLiteral("properties")][QStringLiteral("Trace_ID")].toInt(), 5001);
    // The start is the trip row's 08:00, not the 16:00 of its first tracking point, with a T in
    // place of the space.
    EXPECT_EQ(line[QStringLiteral("properties")][QStringLiteral("Start_Time")].toString(),
              QStringLiteral("2026-12-08T08:00:00"));
    // A LineString needs at least two positions, so the trip with a single point becomes a Point.
    EXPECT_EQ(tracks[1].toObject()[QStringLiteral("geometry")][QStringLiteral("type")].toString(),
              QStringLiteral("Point"));

    const QJsonArray places =
        QJsonDocument::fromJson(fileBytes(path(QStringLiteral("export_0/Locations.geojson"))))
            .object()
            .value(QStringLiteral("features"))
            .toArray();
    // The place is looked up by household, as the file may hold others. The flag makes the test
    // fail when none matches, since the check inside the loop would then never run.
    bool found = false;
    for (const QJsonValue &p : places)
        if (p[QStringLiteral("properties")][QStringLiteral("Household_ID")].toInt() == 103) {
            found = true;
            // The doubles are compared exactly, so a latitude written as 0.3 would fail.
            EXPECT_EQ(p[QStringLiteral("geometry")][QStringLiteral("coordinates")].toArray(),
                      (QJsonArray{-121.123456789012345, 0.1 + 0.2}));
        }
    EXPECT_TRUE(found) << "household 103's place with coordinates";
}
