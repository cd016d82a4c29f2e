/*
 * Feeds each file of the fuzzer's corpus to gpsFuzzOneInput, then queries the trip and tracking
 * tables for rows that break the rules. Both tables are emptied after each file, so a bad row
 * belongs to the file named in the message.
 */
#include "GpsFixture.h"

#include "fuzz/GpsFuzzInput.h"

#include <QDir>
#include <QFile>

// Every input of the fuzzer's corpus goes through both imports; stored rows
// must stay whole (a trace once, each trip with its times).
TEST_F(GpsFixture, FuzzCorpusImportsWithoutHarm)
{
    exec("INSERT INTO Vehicles (Vehicle_ID, Group_ID, EDCU_ID) VALUES (1, 12, 0), (2, 12, 12), "
         "(3, 12, 7)");
    const QDir corpus(QStringLiteral(VANTO_GPS_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    // An empty or wrong folder would let the loop pass without checking anything.
    ASSERT_GE(files.size(), 5);
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray data = f.readAll();
        gpsFuzzOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        // Counts the offending rows, so an input that stores nothing passes.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips WHERE Start_Time IS NULL OR End_Time IS "
                         "NULL OR Group_ID <> 12")
                      .toInt(),
                  0)
            << name.toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Tracking_Data WHERE GPS_Time IS NULL OR "
                         "Trip_ID <> 1001")
                      .toInt(),
                  0)
            << name.toStdString();
        exec("DELETE FROM GPS_Trips; DELETE FROM GPS_Tracking_Data");
    }
}
