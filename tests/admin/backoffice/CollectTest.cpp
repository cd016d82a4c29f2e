/*
 * Tests how household archives are collected into an analysis store, running each StoreTest case
 * once on SQLite and once on PostgreSQL. The tests cut household files from the demo, change them
 * by SQL, pack them and hand them to collectArchives. They then check the result given for each
 * archive and compare the store's rows with what readHousehold finds in the source file. Archive
 * names are part of the input, because the group and day in Grp_<group>_<day>.zip are checked
 * against the contents and used to tell sendings apart.
 */
#include "BackOfficeFixture.h"
#include "CsvReader.h"

#include "admin/backoffice/Audit.h"
#include "admin/backoffice/Collect.h"
#include "admin/backoffice/Export.h"
#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyArchive.h"
#include "database/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pqxx/pqxx>
#include <zip.h>

using namespace vanto::admin;
using Kind = CollectResult::Kind;

namespace {

// The store's rows of one household, table by table.
QList<QList<StoreRow>> storedRows(AnalysisStore &store, int household)
{
    // Keeps one list per table in the order of storeTables(), empty ones included, so the result
    // can be compared as a whole with readHousehold().tables.
    QList<QList<StoreRow>> tables;
    for (const StoreTable &t : storeTables()) {
        QList<StoreRow> rows;
        // The first column of a store row is taken as the household number. It is compared as
        // text, so the variant's own type does not matter.
        for (const StoreRow &r : store.readTable(t))
            if (r[0].toString() == QString::number(household))
                rows.append(r);
        tables.append(rows);
    }
    return tables;
}

// An archive made by hand: one entry of that name, encrypted or not.
void handZip(const QString &zipPath, const QString &entryFile, const char *entryName, bool encrypt)
{
    // archive() offers no choice of entry name and no way to leave out the encryption, so the
    // cases that need either are written with libzip directly.
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    // Start 0 and length -1 take the whole file.
    zip_source_t *src = zip_source_file(z, QFile::encodeName(entryFile).constData(), 0, -1);
    ASSERT_NE(src, nullptr);
    // Once added, the source belongs to the archive and must not be freed here.
    const zip_int64_t i = zip_file_add(z, entryName, src, 0);
    ASSERT_GE(i, 0);
    if (encrypt) {
        ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256,
                                          ArchivePassword.toUtf8().constData()),
                  0);
    }
    // libzip reads the source file and writes the archive only now, so the entry file must still
    // exist and most write errors show up here.
    ASSERT_EQ(zip_close(z), 0);
}

// The pointer leads into the summary's own list and is valid only while that summary lives. Null
// means that no result carries this archive name.
const CollectResult *resultFor(const CollectSummary &s, const QString &archive)
{
    for (const CollectResult &r : s.results)
        if (r.archive == archive)
            return &r;
    return nullptr;
}

} // namespace

// Loading, the same archives again (nothing changes), and a household sent
// again with other contents (its rows replaced, the others untouched).
TEST_P(StoreTest, LoadsThenKeepsThenReplaces)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QStringList archives = demoArchives();
    ASSERT_EQ(archives.size(), 3);

    CollectSummary first = collectArchives(archives, ArchivePassword, *store);
    EXPECT_EQ(first.count(Kind::Loaded), 3) << formatSummary(first).toStdString();
    // Household 101 is the control: its rows are compared again after 103 has been replaced.
    const auto before101 = storedRows(*store, 101);
    const auto before103 = storedRows(*store, 103);
    // Rows are compared in order and table by table, so a lost, added or reordered row fails.
    EXPECT_EQ(before103, readHousehold(householdFile(103)).tables);

    CollectSummary again = collectArchives(archives, ArchivePassword, *store);
    EXPECT_EQ(again.count(Kind::Unchanged), 3) << formatSummary(again).toStdString();
    EXPECT_EQ(storedRows(*store, 103), before103);

    // Household 103 sends again a day later: a finalized day less, a new answer.
    const QString later = householdFile(103, QStringLiteral("later.mdb"));
    execOn(later, QStringLiteral(
                      "DELETE FROM Schedule WHERE Activity_Status = 'F' AND Day = 1;"
                      "INSERT INTO Answer (Group_Id, person_id, Event_Id, Event_Sequence, "
                      "Question_Grp_ID, Descriptive_response) VALUES (103, 1, 1, 1, 1, 'later');"));
    // Day 14 follows the 13 December that demoArchives() packs for. With an earlier day in its
    // name, this sending could count as the older one and be skipped.
    const QString resent = archive(later, QStringLiteral("Grp_103_14.zip"));
    CollectSummary replaced = collectArchives({resent}, ArchivePassword, *store);
    ASSERT_EQ(replaced.results.size(), 1);
    EXPECT_EQ(replaced.results[0].kind, Kind::Replaced);
    EXPECT_EQ(replaced.results[0].groupId, 103);
    const auto after103 = storedRows(*store, 103);
    // Equality with the new file also proves that the deleted rows of day 1 are gone; a load that
    // only added rows would leave them behind.
    EXPECT_EQ(after103, readHousehold(later).tables);
    // Shows that the SQL above really changed something, since otherwise the comparison before it
    // would prove little.
    EXPECT_NE(after103, before103);
    EXPECT_EQ(storedRows(*store, 101), before101);
}

// Every kind of bad or hostile archive is skipped by name with its reason,
// and the good ones around it still load; an extra table of the sender's
// own, with its own expressions, is ignored.
TEST_P(StoreTest, HostileArchivesAreSkippedByName)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QString good101 = householdFile(101);
    // Household 101's file with one change made by SQL, as a person with
    // sqlite3 would.
    auto edited = [&](const QString &name, const QString &sql) {
        // Each case has a file of its own name, so edits do not pile up. The file stays in the
        // folder, where a later step can pack it again.
        const QString file = householdFile(101, name + QStringLiteral(".mdb"));
        execOn(file, sql);
        return file;
    };
    // The same, with a table's definition changed: text `from` of its
    // CREATE TABLE becomes `to`, the rows kept.
    auto redefined = [&](const QString &name, const QString &table, const QString &from,
                         const QString &to) {
        const QString file = householdFile(101, name + QStringLiteral(".mdb"));
        vanto::Connection db;
        db.open(file);
        QString sql;
        {
            // The block ends the statement before the table is renamed and dropped, as SQLite can
            // refuse a schema change while a read is still open.
            vanto::Statement def(db,
                                 QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = ?"));
            def.bind(1, table);
            EXPECT_TRUE(def.step());
            sql = def.raw(0).toString();
        }
        // The text must match the stored definition exactly, runs of spaces included. Otherwise
        // the replacement does nothing and the case would test an unchanged table.
        EXPECT_TRUE(sql.contains(from)) << from.toStdString();
        // SQLite has no ALTER TABLE for changing a column's type, so the table is renamed, made
        // again from the edited text, filled and the old one dropped. The definition was read
        // before the rename and so still carries the original name.
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO old_table").arg(table));
        db.exec(QString(sql).replace(from, to));
        QStringList cols;
        {
            vanto::Statement info(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
            info.bind(1, table);
            while (info.step())
                cols.append(info.raw(0).toString());
        }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM old_table; DROP TABLE old_table")
                    .arg(table, cols.join(QLatin1Char(','))));
        return file;
    };

    const QString torn = householdFile(102, QStringLiteral("torn.mdb"));
    {
        // Half the file keeps the SQLite header but loses later pages, so it must be reported as
        // damaged, unlike the plain text file below, which is no database at all.
        QFile f(torn);
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const QString text = path(QStringLiteral("text.mdb"));
    writeFile(text, "This is not a database, just some text long enough to be read.\n");

    // Pairs each archive name with the start of the reason expected for it. A new case needs an
    // entry here and a line below that makes the file; the name is what ties the two together, not
    // their order.
    const struct
    {
        const char *archive;
        const char *reason;
    } cases[] = {
        {"Grp_101_2.zip", "not a zip archive"},
        {"Grp_101_3.zip", "wrong archive password"},
        {"Grp_102_4.zip", "damaged survey database"},
        {"Grp_101_5.zip", "more than one household inside"},
        {"Grp_101_6.zip", "rows of another household inside (table Users)"},
        {"Grp_101_7.zip", "Schedule.Start holds a value of the wrong kind"},
        {"Grp_101_8.zip", "unexpected schema (Schedule has no column Involved_Persons)"},
        {"Grp_101_9.zip", "not a survey database"},
        {"Grp_101_10.zip", "not encrypted"},
        {"Grp_101_11.zip", "no vanto.mdb inside"},
        {"Grp_101_12.zip", "damaged archive"},
        // Expressions of the file's own never run.
        {"Grp_101_13.zip", "unexpected schema (Users.First_Name is a generated column)"},
        {"Grp_101_14.zip",
         "unexpected schema (Schedule has constraints or expressions of its own)"},
        {"Grp_101_15.zip", "unexpected schema (index Users_Name on Users is not the program's)"},
        {"Grp_101_16.zip", "unexpected schema (trigger Users_Touch on Users is not the program's)"},
        {"Grp_101_17.zip", "unexpected schema (Users.Person_ID is declared TEXT, not INTEGER)"},
        {"Grp_101_18.zip", "unexpected schema (Users has a column Note of its own)"},
        {"Grp_101_19.zip", "a value or row longer than 1048576 bytes"},
        // Values one store could not keep or give back alike.
        {"Grp_101_20.zip", "Users.First_Name holds a NUL character"},
        {"Grp_101_21.zip", "Locations.Latitude holds an infinite number"},
        {"Grp_101_22.zip", "Locations.Longitude holds not a number (NaN)"},
        // Values a store would change.
        {"Grp_101_25.zip", "Users.First_Name holds invalid UTF-8"},
        {"Grp_101_26.zip", "Schedule.Duration holds a BLOB"},
        {"Grp_101_27.zip", "Schedule.Know_Act_Time holds a Boolean other than 0 or 1"},
        {"Grp_254_1.zip", "Groups.Group_ID holds 4294967550, not a household number"},
        // Definitions that differ in one way, named.
        {"Grp_101_28.zip", "unexpected schema (table Users is named users)"},
        {"Grp_101_29.zip", "unexpected schema (Finalize_Status is a WITHOUT ROWID table)"},
        {"Grp_101_30.zip", "unexpected schema (Users.Last_Name is NOT NULL)"},
        // GPS points name no household: their trip must be one of the sender's.
        {"Grp_101_24.zip",
         "GPS points of trips not the household's own inside (table GPS_Tracking_Data)"},
        // Who sends what.
        {"Grp_150_16.zip", "holds household 101, not 150 as its name says"},
        {"household101.zip", "not named Grp_<group>_<day>.zip"},
        // The same made by 7-Zip.
        {"Grp_101_23.zip", "unexpected schema (Users.First_Name is a generated column)"},
        {"Grp_150_17.zip", "holds household 101, not 150 as its name says"},
    };
    // Starts with the letters PK, as a zip does, but the bytes after them do not complete a zip
    // signature.
    writeFile(path(QStringLiteral("Grp_101_2.zip")), "PK? no, a letter.\n");
    archive(good101, QStringLiteral("Grp_101_3.zip"), QStringLiteral("not the password"));
    archive(torn, QStringLiteral("Grp_102_4.zip"));
    // The whole demo file holds households 101, 102 and 103, while the name promises 101 alone.
    archive(demoFile(), QStringLiteral("Grp_101_5.zip"));
    // Only Users gets a row of household 999, so the reason has to name that table.
    archive(edited(QStringLiteral("foreign"),
                   QStringLiteral("INSERT INTO Users (Group_ID, Person_ID) VALUES (999, 1)")),
            QStringLiteral("Grp_101_6.zip"));
    // SQLite accepts text in a column of another type, so the update itself succeeds. Changing one
    // row is enough to refuse the archive.
    archive(edited(QStringLiteral("badtime"),
                   QStringLiteral("UPDATE Schedule SET Start = 'soon' WHERE rowid = "
                                  "(SELECT MIN(rowid) FROM Schedule)")),
            QStringLiteral("Grp_101_7.zip"));
    archive(edited(QStringLiteral("old"),
                   QStringLiteral("ALTER TABLE Schedule DROP COLUMN Involved_Persons")),
            QStringLiteral("Grp_101_8.zip"));
    archive(text, QStringLiteral("Grp_101_9.zip"));
    // Name, entry and contents are right, so only the missing encryption can cause the refusal.
    // The next archive is encrypted and differs in its entry name alone.
    handZip(path(QStringLiteral("Grp_101_10.zip")), good101, "vanto.mdb", false);
    handZip(path(QStringLiteral("Grp_101_11.zip")), good101, "survey.mdb", true);
    {
        // Bytes flipped inside the encrypted data.
        const QString z = archive(good101, QStringLiteral("Grp_101_12.zip"));
        QFile f(z);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // In a file of 3000 bytes this changes bytes 1000 to 1063, past the entry's header and
        // before the directory at the end, so the zip still opens and the damage shows on reading
        // the entry. XOR with a value other than zero changes each byte.
        for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        // The length is unchanged, so writing from the start replaces the whole file. It is closed
        // at the end of the block, before the archive is read.
        f.seek(0);
        f.write(bytes);
    }
    // 300 MB of text at every read, were it evaluated.
    archive(redefined(QStringLiteral("generated"), QStringLiteral("Users"),
                      QStringLiteral("First_Name           TEXT,"),
                      QStringLiteral("First_Name TEXT AS (printf('%.*c', 300000000, 'x')),")),
            QStringLiteral("Grp_101_13.zip"));
    // A check written into the catalogue after the rows, as a hostile sender
    // would: 300 MB of text for every row an integrity check looks at.
    archive(edited(QStringLiteral("check"),
                   QStringLiteral("PRAGMA writable_schema = ON;"
                                  "UPDATE sqlite_schema SET sql = replace(sql, 'PRIMARY KEY', "
                                  "'CHECK (length(printf(''%.*c'', 300000000, ''x'')) > 0), "
                                  "PRIMARY KEY') WHERE name = 'Schedule'")),
            QStringLiteral("Grp_101_14.zip"));
    archive(edited(QStringLiteral("index"),
                   QStringLiteral("CREATE INDEX Users_Name ON Users (lower(First_Name))")),
            QStringLiteral("Grp_101_15.zip"));
    // The trigger never fires here, as no update follows it; its presence alone must be enough for
    // the refusal.
    archive(edited(QStringLiteral("trigger"),
                   QStringLiteral("CREATE TRIGGER Users_Touch AFTER UPDATE ON Users "
                                  "BEGIN DELETE FROM Schedule; END")),
            QStringLiteral("Grp_101_16.zip"));
    archive(redefined(QStringLiteral("type"), QStringLiteral("Users"),
                      QStringLiteral("Person_ID            INTEGER"),
                      QStringLiteral("Person_ID            TEXT")),
            QStringLiteral("Grp_101_17.zip"));
    archive(
        edited(QStringLiteral("column"), QStringLiteral("ALTER TABLE Users ADD COLUMN Note TEXT")),
        QStringLiteral("Grp_101_18.zip"));
    // 2000000 characters are well above the limit of 1048576 bytes named in the expected reason.
    archive(edited(QStringLiteral("long"),
                   QStringLiteral("UPDATE Users SET Last_Name = printf('%.*c', 2000000, 'x')")),
            QStringLiteral("Grp_101_19.zip"));
    // The NUL stands in the middle: code that stops at the first one would keep only An and lose
    // the rest unnoticed.
    archive(edited(QStringLiteral("nul"),
                   QStringLiteral("UPDATE Users SET First_Name = 'An' || char(0) || 'na'")),
            QStringLiteral("Grp_101_20.zip"));
    // The place belongs to household 101, so only the coordinates put in for %1 and %2 can be at
    // fault.
    const QString place = QStringLiteral(
        "INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group, "
        "Latitude, Longitude) VALUES (10199991, 'Far away', 101, %1, %2)");
    archive(
        edited(QStringLiteral("infinite"), place.arg(QStringLiteral("9e999"), QStringLiteral("0"))),
        QStringLiteral("Grp_101_21.zip"));
    // SQLite turns a NaN number into NULL, so the value can only be put in as text. The case
    // before it needs no such detour: 9e999 is beyond the range of a double and becomes infinity.
    archive(edited(QStringLiteral("nan"), place.arg(QStringLiteral("0"), QStringLiteral("'nan'"))),
            QStringLiteral("Grp_101_22.zip"));
    archive(edited(QStringLiteral("foreignpoints"),
                   QStringLiteral("INSERT INTO GPS_Tracking_Data (Trip_ID, GPS_Time, Latitude, "
                                  "Longitude, Speed) VALUES (10301001, '2026-12-14 08:00:00', "
                                  "40.4, -3.7, 12)")),
            QStringLiteral("Grp_101_24.zip"));
    // The cast keeps the bytes as they are, and FF cannot occur in valid UTF-8.
    archive(edited(QStringLiteral("utf8"),
                   QStringLiteral("UPDATE Users SET First_Name = CAST(X'416EFF6E61' AS TEXT)")),
            QStringLiteral("Grp_101_25.zip"));
    // The two bytes are the ASCII digits of 10, so a lenient conversion could read a number from
    // them; it is the stored type that must be refused.
    archive(edited(QStringLiteral("blob"),
                   QStringLiteral("UPDATE Schedule SET Duration = X'3130' WHERE rowid = "
                                  "(SELECT MIN(rowid) FROM Schedule)")),
            QStringLiteral("Grp_101_26.zip"));
    // SQLite has no Boolean type of its own and stores the 7 as it is.
    archive(edited(QStringLiteral("boolean"),
                   QStringLiteral("UPDATE Schedule SET Know_Act_Time = 7 WHERE rowid = "
                                  "(SELECT MIN(rowid) FROM Schedule)")),
            QStringLiteral("Grp_101_27.zip"));
    // 4294967550 is 4294967296 + 254, so cut to 32 bits it would read as 254 and agree with the
    // archive's name. The number must be checked before it is narrowed.
    archive(
        edited(QStringLiteral("wideid"), QStringLiteral("UPDATE Groups SET Group_ID = 4294967550")),
        QStringLiteral("Grp_254_1.zip"));
    // SQLite ignores the case of ASCII letters in table names, so queries on Users still work and
    // only a comparison of the exact name finds the difference.
    archive(redefined(QStringLiteral("lowername"), QStringLiteral("Users"),
                      QStringLiteral("CREATE TABLE Users"),
                      QStringLiteral("CREATE TABLE \"users\"")),
            QStringLiteral("Grp_101_28.zip"));
    // The text to replace includes the closing parenthesis of the definition, because WITHOUT
    // ROWID has to stand after it.
    archive(redefined(QStringLiteral("norowid"), QStringLiteral("Finalize_Status"),
                      QStringLiteral("Day_Finalize_Date)\n)"),
                      QStringLiteral("Day_Finalize_Date)\n) WITHOUT ROWID")),
            QStringLiteral("Grp_101_29.zip"));
    archive(redefined(QStringLiteral("notnull"), QStringLiteral("Users"),
                      QStringLiteral("Last_Name            TEXT"),
                      QStringLiteral("Last_Name            TEXT NOT NULL")),
            QStringLiteral("Grp_101_30.zip"));
    // This archive and the next hold the unchanged good file, so they are refused for their names
    // alone.
    archive(good101, QStringLiteral("Grp_150_16.zip"));
    archive(good101, QStringLiteral("household101.zip"));
    // Packs the file left by the generated column case above, so that case has to run first.
    ASSERT_FALSE(
        sevenZipArchive(path(QStringLiteral("generated.mdb")), QStringLiteral("Grp_101_23.zip"))
            .isEmpty())
        << "7z is needed for this test";
    ASSERT_FALSE(sevenZipArchive(good101, QStringLiteral("Grp_150_17.zip")).isEmpty());

    // Loaded: extra tables of the sender's own are not read, whatever they hold.
    const QString extra = householdFile(103, QStringLiteral("extra.mdb"));
    // Both tables stay empty while the file is made, so their expressions are not evaluated here.
    // U+212A is the Kelvin sign, which Unicode case folding turns into k; a comparison that folds
    // it would take the second table for GPS_Tracking_Data.
    execOn(extra,
           QStringLiteral(
               "CREATE TABLE Notes (n TEXT CHECK (length(printf('%.*c', 300000000, 'x')) > 0),"
               " g TEXT AS (printf('%.*c', 300000000, 'x')));"
               "CREATE INDEX Notes_Big ON Notes (printf('%.*c', 300000000, n));"
               // Not GPS_Tracking_Data: SQLite folds ASCII letters alone.
               "CREATE TABLE \"GPS_Trac\u212Aing_Data\" (Trip_ID TEXT, Note BLOB);"
               "CREATE TRIGGER Kelvin_Touch AFTER INSERT ON \"GPS_Trac\u212Aing_Data\" "
               "BEGIN DELETE FROM Notes; END;"));
    // A good archive stands at each end of the list, so the second one loads only if none of the
    // refusals between them stops the run.
    QStringList paths{archive(good101, QStringLiteral("Grp_101_1.zip"))};
    for (const auto &c : cases)
        paths.append(path(QString::fromLatin1(c.archive)));
    paths.append(archive(extra, QStringLiteral("Grp_103_1.zip")));

    const CollectSummary s = collectArchives(paths, ArchivePassword, *store);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const CollectResult *r = resultFor(s, QString::fromLatin1(c.archive));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, Kind::Skipped);
        // Only the beginning is compared, so a reason may go on with further detail.
        EXPECT_TRUE(r->reason.startsWith(QString::fromLatin1(c.reason)))
            << "reason: " << r->reason.toStdString();
        EXPECT_TRUE(formatSummary(s).contains(
            QStringLiteral("skipped   %1: %2").arg(QString::fromLatin1(c.archive), r->reason)));
    }
    EXPECT_EQ(s.count(Kind::Loaded), 2) << formatSummary(s).toStdString();
    EXPECT_EQ(storedRows(*store, 101), readHousehold(good101).tables);
    // Compared with a fresh copy that lacks the extra tables, so nothing of them may reach the
    // store.
    EXPECT_EQ(storedRows(*store, 103), readHousehold(householdFile(103)).tables);
    // Household 999 appears only in the foreign Users row and 150 only in archive names, so rows
    // of either would mean that a refused archive left something behind.
    EXPECT_TRUE(storedRows(*store, 999)[1].isEmpty()) << "nothing of a skipped archive is stored";
    EXPECT_TRUE(storedRows(*store, 150)[0].isEmpty());
    EXPECT_FALSE(formatSummary(s).contains(ArchivePassword));
}

// Names holding quotes, commas, line breaks, a tab, a backslash and non-ASCII
// letters come back unchanged from the store and through the CSV export.
TEST_P(StoreTest, AwkwardTextSurvivesStoreAndCsv)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    // Escape followed by a closing bracket starts a terminal command that sets the window title,
    // and the \x07 ends it. Printed raw, such a name would act on the terminal of whoever reads
    // the audit.
    const QString first = QStringLiteral("Anne \"Nan\", Jr.\x1b]0;owned\x07");
    // Backslash N is how PostgreSQL's COPY text format writes a null, so a store that loads rows
    // that way has to escape it. The bare line feed and the CR LF pair must both come back as they
    // were.
    const QString last = QStringLiteral("O'Neil\nof Cork,\r\nIreland\t\\N \\ Ærø ünïcødé");
    const QString survey = householdFile(101);
    {
        vanto::Connection db;
        db.open(survey);
        // The names are bound rather than written into the SQL, so their quotes need no escaping.
        // School_Name is set to an empty text to check that it is kept apart from null.
        vanto::Statement st(db, QStringLiteral("UPDATE Users SET First_Name = ?, Last_Name = ?, "
                                               "School_Name = '' WHERE Person_ID = 1"));
        st.bind(1, first).bind(2, last).run();
    }
    const CollectSummary s = collectArchives({archive(survey, QStringLiteral("Grp_101_2.zip"))},
                                             ArchivePassword, *store);
    ASSERT_EQ(s.count(Kind::Loaded), 1) << formatSummary(s).toStdString();

    const StoreTable &users = storeTable(QStringLiteral("Users"));
    const QList<StoreRow> rows = store->readTable(users);
    ASSERT_FALSE(rows.isEmpty());
    // Relies on member 1, the one updated above, being the first row read from the table.
    const StoreRow &stored = rows.first();
    EXPECT_EQ(stored[columnIndex(users, QStringLiteral("First_Name"))].toString(), first);
    EXPECT_EQ(stored[columnIndex(users, QStringLiteral("Last_Name"))].toString(), last);
    const QVariant school = stored[columnIndex(users, QStringLiteral("School_Name"))];
    EXPECT_FALSE(school.isNull()) << "an empty text stays an empty text";
    EXPECT_EQ(school.toString(), QString());

    const QString out = path(QStringLiteral("export"));
    exportStore(*store, out);
    QFile f(out + QStringLiteral("/Users.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString error;
    const auto csv = readCsv(QString::fromUtf8(f.readAll()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // One header line plus one record for each row: a line break inside a name must not start a
    // new record.
    ASSERT_EQ(csv.size(), rows.size() + 1);
    EXPECT_EQ(csv[1][columnIndex(users, QStringLiteral("First_Name"))].toString(), first);
    EXPECT_EQ(csv[1][columnIndex(users, QStringLiteral("Last_Name"))].toString(), last);
    EXPECT_FALSE(csv[1][columnIndex(users, QStringLiteral("School_Name"))].isNull());
    // Nobody set School_City, so it must come back as null although School_Name beside it comes
    // back as an empty text.
    EXPECT_TRUE(csv[1][columnIndex(users, QStringLiteral("School_City"))].isNull());

    // The audit's table shows the terminal's control characters escaped; its
    // CSV keeps the name exact.
    const QList<MemberAudit> audit = auditStore(*store);
    // The text searched for is a backslash followed by x1b, not the escape character itself.
    EXPECT_TRUE(formatAuditTable(audit).contains(QStringLiteral("Jr.\\x1b]")))
        << formatAuditTable(audit).toStdString();
    EXPECT_FALSE(formatAuditTable(audit).contains(QChar(0x1b)));
    EXPECT_TRUE(auditCsv(audit).contains(QStringLiteral("Jr.\x1b]0;owned\x07")));
}

// A household's newest sending stays whichever order its sendings are given
// in: by its latest entry, else by its finalized days, else by the day in
// its name. An older one is skipped with its reason and changes nothing.
TEST_P(StoreTest, NewestSendingWinsWhateverTheOrder)
{
    // Each change leaves the earlier criteria equal: the second adds a finalized day but no later
    // entry, and the third adds neither, so only the day in the name is left to decide.
    const struct
    {
        const char *name;
        const char *change; // what the household did between day 9 and day 10
    } cases[] = {
        {"a later entry",
         "UPDATE Schedule SET EntryDate = datetime((SELECT MAX(EntryDate) FROM Schedule), "
         "'+1 hour') WHERE rowid = (SELECT MIN(rowid) FROM Schedule)"},
        {"a day more finalized",
         "INSERT INTO Finalize_Status (Group_ID, Person_ID, Day_Finalize_Date, "
         "Day_Finalize_Status) VALUES (103, 1, '2026-12-31', 'F')"},
        {"the later day alone",
         "INSERT INTO Answer (Group_Id, person_id, Event_Id, Event_Sequence, Question_Grp_ID, "
         "Descriptive_response) VALUES (103, 1, 1, 1, 1, 'later')"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = path(QStringLiteral("case%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString day9 = householdFile(103, QStringLiteral("day9_%1.mdb").arg(n));
        const QString day10 = householdFile(103, QStringLiteral("day10_%1.mdb").arg(n));
        execOn(day10, QString::fromLatin1(c.change));
        // Days 9 and 10 are chosen because as text 10 sorts before 9; only a comparison as numbers
        // puts the older sending first.
        const QString older = archive(day9, QStringLiteral("case%1/Grp_103_9.zip").arg(n));
        const QString newer = archive(day10, QStringLiteral("case%1/Grp_103_10.zip").arg(n));
        const auto newest = readHousehold(day10).tables;
        // If the change had no effect, both files would hold the same rows and the order would
        // prove nothing.
        ASSERT_NE(newest, readHousehold(day9).tables);

        auto store = newStore();
        ASSERT_TRUE(store);
        // The newer sending comes first, so the older one must be turned away and leave the stored
        // rows alone.
        const CollectSummary newerFirst = collectArchives({newer, older}, ArchivePassword, *store);
        ASSERT_EQ(newerFirst.results.size(), 2);
        EXPECT_EQ(newerFirst.results[0].kind, Kind::Loaded);
        EXPECT_EQ(newerFirst.results[1].kind, Kind::Skipped);
        EXPECT_EQ(newerFirst.results[1].reason,
                  QStringLiteral("older than the stored sending, kept the stored one"));
        EXPECT_EQ(storedRows(*store, 103), newest);

        // A folder whose files have the same times (a copy), where the
        // newer one's name comes first: the days in the names decide.
        auto second = newStore();
        ASSERT_TRUE(second);
        const QDateTime when = QFileInfo(older).lastModified();
        // Gives both archives the older one's modification time, so file times cannot settle the
        // order. Qt sets the time on an open file.
        for (const QString &a : {older, newer}) {
            QFile f(a);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        const CollectSummary folder =
            collectArchives(collectArchivePaths({dir}), ArchivePassword, *second);
        // One load followed by one replacement shows that the older archive was taken first; in
        // the other order it would have been skipped.
        EXPECT_EQ(folder.count(Kind::Loaded), 1) << formatSummary(folder).toStdString();
        EXPECT_EQ(folder.count(Kind::Replaced), 1);
        EXPECT_EQ(storedRows(*second, 103), newest);
    }
}

// A store made before sendings were told apart by age gets its columns on
// opening, and its households are replaced by any later sending.
TEST_P(StoreTest, AnOlderStoreLearnsSendingAges)
{
    // Makes the store's tables and closes it at once, since the returned pointer is a temporary.
    // storeUrl stays set, so the same store can be changed and opened again below.
    ASSERT_TRUE(newStore());
    // Leaves a household row without any age. Its archive name says day 20, later than the day 9
    // sent below, yet the new sending must still replace it. The fingerprint is made up, so the
    // contents cannot count as unchanged.
    const QString drop = QStringLiteral("ALTER TABLE Store_Households DROP COLUMN Latest_Entry;"
                                        "ALTER TABLE Store_Households DROP COLUMN Finalized;"
                                        "ALTER TABLE Store_Households DROP COLUMN Sent_Day;"
                                        "INSERT INTO Store_Households (Household_ID, Fingerprint, "
                                        "Archive) VALUES (103, 'before', 'Grp_103_20.zip');");
    if (GetParam() == StoreKindParam::Sqlite) {
        // Skips the seven characters of the sqlite: prefix, leaving the plain file path.
        execOn(storeUrl.mid(7), drop);
    } else {
        pqxx::connection conn(storeUrl.toStdString());
        pqxx::work w(conn);
        w.exec(drop.toStdString());
        // Without the commit, the transaction would be rolled back when it goes out of scope and
        // the columns would still be there.
        w.commit();
    }
    // Opening the existing store is the step under test: it has to add the three dropped columns
    // before the collection that follows can use them.
    auto store = openStore(storeUrl);
    const CollectSummary s = collectArchives(
        {archive(householdFile(103), QStringLiteral("Grp_103_9.zip"))}, ArchivePassword, *store);
    ASSERT_EQ(s.results.size(), 1);
    EXPECT_EQ(s.results[0].kind, Kind::Replaced) << s.results[0].reason.toStdString();
    EXPECT_EQ(storedRows(*store, 103), readHousehold(householdFile(103)).tables);
}

// storeKindName supplies the end of each test name, such as
// Stores/StoreTest.LoadsThenKeepsThenReplaces/SQLite, so a failure or a filter names the store.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(StoreKindParam::Sqlite, StoreKindParam::Postgres),
                         storeKindName);
