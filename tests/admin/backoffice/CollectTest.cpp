#include "BackOfficeFixture.h"
#include "CsvReader.h"

#include "admin/backoffice/Collect.h"
#include "admin/backoffice/Export.h"
#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyArchive.h"
#include "database/Sqlite.h"

#include <QFile>
#include <zip.h>

using namespace vanto::admin;
using Kind = CollectResult::Kind;

namespace {

// The store's rows of one household, table by table.
QList<QList<StoreRow>> storedRows(AnalysisStore &store, int household)
{
    QList<QList<StoreRow>> tables;
    for (const StoreTable &t : storeTables()) {
        QList<StoreRow> rows;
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
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    zip_source_t *src = zip_source_file(z, QFile::encodeName(entryFile).constData(), 0, -1);
    ASSERT_NE(src, nullptr);
    const zip_int64_t i = zip_file_add(z, entryName, src, 0);
    ASSERT_GE(i, 0);
    if (encrypt) {
        ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256,
                                          ArchivePassword.toUtf8().constData()),
                  0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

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
    const auto before101 = storedRows(*store, 101);
    const auto before103 = storedRows(*store, 103);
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
    const QString resent = archive(later, QStringLiteral("Grp_103_14.zip"));
    CollectSummary replaced = collectArchives({resent}, ArchivePassword, *store);
    ASSERT_EQ(replaced.results.size(), 1);
    EXPECT_EQ(replaced.results[0].kind, Kind::Replaced);
    EXPECT_EQ(replaced.results[0].groupId, 103);
    const auto after103 = storedRows(*store, 103);
    EXPECT_EQ(after103, readHousehold(later).tables);
    EXPECT_NE(after103, before103);
    EXPECT_EQ(storedRows(*store, 101), before101);
}

// Each kind of bad archive is skipped with its reason; the good ones around
// it still load.
TEST_P(StoreTest, BadArchivesAreSkippedByName)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QString good101 = householdFile(101);

    const QString torn = householdFile(102, QStringLiteral("torn.mdb"));
    {
        QFile f(torn);
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const QString foreign = householdFile(101, QStringLiteral("foreign.mdb"));
    execOn(foreign, QStringLiteral("INSERT INTO Users (Group_ID, Person_ID) VALUES (999, 1)"));
    const QString badTime = householdFile(101, QStringLiteral("badtime.mdb"));
    execOn(badTime, QStringLiteral("UPDATE Schedule SET Start = 'soon' WHERE rowid = "
                                   "(SELECT MIN(rowid) FROM Schedule)"));
    const QString oldSchema = householdFile(101, QStringLiteral("old.mdb"));
    execOn(oldSchema, QStringLiteral("ALTER TABLE Schedule DROP COLUMN Involved_Persons"));
    const QString text = path(QStringLiteral("text.mdb"));
    writeFile(text, "This is not a database, just some text long enough to be read.\n");

    writeFile(path(QStringLiteral("notzip.zip")), "PK? no, a letter.\n");
    archive(good101, QStringLiteral("wrongpw.zip"), QStringLiteral("not the password"));
    archive(torn, QStringLiteral("torn.zip"));
    archive(demoFile(), QStringLiteral("three.zip"));
    archive(foreign, QStringLiteral("foreign.zip"));
    archive(badTime, QStringLiteral("badtime.zip"));
    archive(oldSchema, QStringLiteral("old.zip"));
    archive(text, QStringLiteral("text.zip"));
    handZip(path(QStringLiteral("plain.zip")), good101, "vanto.mdb", false);
    handZip(path(QStringLiteral("othername.zip")), good101, "survey.mdb", true);
    {
        // Bytes flipped inside the encrypted data.
        const QString z = archive(good101, QStringLiteral("flipped.zip"));
        QFile f(z);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        f.seek(0);
        f.write(bytes);
    }

    const struct
    {
        const char *archive;
        const char *reason;
    } cases[] = {
        {"notzip.zip", "not a zip archive"},
        {"wrongpw.zip", "wrong archive password"},
        {"torn.zip", "damaged survey database"},
        {"three.zip", "more than one household inside"},
        {"foreign.zip", "rows of another household inside (table Users)"},
        {"badtime.zip", "Schedule.Start holds a value of the wrong kind"},
        {"old.zip", "unexpected schema (Schedule has no column Involved_Persons)"},
        {"text.zip", "not a survey database"},
        {"plain.zip", "not encrypted"},
        {"othername.zip", "no vanto.mdb inside"},
        {"flipped.zip", "damaged archive"},
    };
    QStringList paths{archive(good101, QStringLiteral("Grp_101_1.zip"))};
    for (const auto &c : cases)
        paths.append(path(QString::fromLatin1(c.archive)));
    paths.append(archive(householdFile(103), QStringLiteral("Grp_103_1.zip")));

    const CollectSummary s = collectArchives(paths, ArchivePassword, *store);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const CollectResult *r = resultFor(s, QString::fromLatin1(c.archive));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, Kind::Skipped);
        EXPECT_TRUE(r->reason.startsWith(QString::fromLatin1(c.reason)))
            << "reason: " << r->reason.toStdString();
        EXPECT_TRUE(formatSummary(s).contains(
            QStringLiteral("skipped   %1: %2").arg(QString::fromLatin1(c.archive), r->reason)));
    }
    EXPECT_EQ(s.count(Kind::Loaded), 2) << formatSummary(s).toStdString();
    EXPECT_FALSE(storedRows(*store, 101)[0].isEmpty());
    EXPECT_FALSE(storedRows(*store, 103)[0].isEmpty());
    EXPECT_TRUE(storedRows(*store, 999)[1].isEmpty()) << "nothing of a skipped archive is stored";
    EXPECT_FALSE(formatSummary(s).contains(ArchivePassword));
}

// Names holding quotes, commas, line breaks, a tab, a backslash and non-ASCII
// letters come back unchanged from the store and through the CSV export.
TEST_P(StoreTest, AwkwardTextSurvivesStoreAndCsv)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QString first = QStringLiteral("Anne \"Nan\", Jr.");
    const QString last = QStringLiteral("O'Neil\nof Cork,\r\nIreland\t\\N \\ Ærø ünïcødé");
    const QString survey = householdFile(101);
    {
        vanto::Connection db;
        db.open(survey);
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
    ASSERT_EQ(csv.size(), rows.size() + 1);
    EXPECT_EQ(csv[1][columnIndex(users, QStringLiteral("First_Name"))].toString(), first);
    EXPECT_EQ(csv[1][columnIndex(users, QStringLiteral("Last_Name"))].toString(), last);
    EXPECT_FALSE(csv[1][columnIndex(users, QStringLiteral("School_Name"))].isNull());
    EXPECT_TRUE(csv[1][columnIndex(users, QStringLiteral("School_City"))].isNull());
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(StoreKindParam::Sqlite, StoreKindParam::Postgres),
                         storeKindName);
