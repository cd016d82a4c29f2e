/*
 * Checks the encrypted zip archives that carry a household's survey file, in both directions.
 * Archives written by the program are inspected with libzip, and archives written by libzip and
 * 7-Zip are read back by the program, so neither side is tested only against itself. Reading must
 * return the packed bytes exactly, and a refusal must say whether the password or the data was at
 * fault.
 */
#include "BackOfficeFixture.h"

#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyArchive.h"

#include <QFile>
#include <QProcess>
#include <zip.h>
#include <zlib.h>

using namespace vanto::admin;

// The archive holds one deflated, AES-256 entry vanto.mdb that reads back as
// the very file that was packed.
TEST_F(BackOfficeFixture, PackedArchiveIsOneAesEntryThatReadsBack)
{
    const QString survey = householdFile(103);
    const QString zipPath = archive(survey, QStringLiteral("Grp_103_13.zip"));

    int code = 0;
    // Opened with libzip directly, so the entry's name, method and encryption are seen
    // independently of the program's own reader.
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(zip_get_num_entries(z, 0), 1);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
    EXPECT_STREQ(st.name, "vanto.mdb");
    EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    // Closes the archive without writing to it.
    zip_discard(z);

    const QString out = path(QStringLiteral("out.mdb"));
    extractSurveyDatabase(zipPath, ArchivePassword, out);
    EXPECT_EQ(fileBytes(out), fileBytes(survey));
    EXPECT_EQ(readHousehold(out).groupId, 103);
}

// A household's copy keeps the catalogue and only its own rows.
TEST_F(BackOfficeFixture, HouseholdCopyHoldsOneHousehold)
{
    const HouseholdData h = readHousehold(householdFile(101));
    EXPECT_EQ(h.groupId, 101);
    // The tables in HouseholdData run parallel to storeTables(), and each row starts with the
    // household's number, so column 0 shows whose row it is.
    for (qsizetype t = 0; t < h.tables.size(); ++t)
        for (const StoreRow &row : h.tables[t])
            EXPECT_EQ(row[0].toString(), QStringLiteral("101"))
                << storeTables()[t].name.toStdString();
    // Without this, empty tables would pass the loop above unchecked.
    EXPECT_GT(h.tables[1].size(), 0) << "household 101 has members";
    EXPECT_THROW(readHousehold(demoFile()), ArchiveRejected) << "three households in one file";
}

// Every WinZip AES strength, stored, deflated and bzip2 entries, and an
// archive made by 7-Zip (another writer) read back as the file packed; a
// wrong password is told apart from damage.
TEST_F(BackOfficeFixture, EveryAesStrengthReadsBack)
{
    const QString survey = householdFile(103);
    const QByteArray original = fileBytes(survey);
    const struct
    {
        zip_uint16_t method;
        zip_int32_t compression;
    } cases[] = {
        {ZIP_EM_AES_128, ZIP_CM_DEFLATE},
        {ZIP_EM_AES_192, ZIP_CM_DEFLATE},
        {ZIP_EM_AES_256, ZIP_CM_STORE},
        {ZIP_EM_AES_256, ZIP_CM_BZIP2},
    };
    QStringList archives;
    for (const auto &c : cases) {
        // Which methods exist depends on how libzip was built, so a build without bzip2 leaves
        // that case out instead of failing.
        if (!zip_compression_method_supported(c.compression, 1))
            continue;
        // Numbered by the archives made so far, so a left-out case neither repeats a name nor
        // leaves a gap.
        const QString zipPath = path(QStringLiteral("strength%1.zip").arg(archives.size()));
        int code = 0;
        zip_t *z =
            zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(z, nullptr);
        // The file is opened as a source here but its data is read when the archive is closed, so
        // it must stay in place until then. Length -1 means up to the end of the file.
        zip_source_t *src = zip_source_file(z, QFile::encodeName(survey).constData(), 0, -1);
        ASSERT_NE(src, nullptr);
        const zip_int64_t i = zip_file_add(z, "vanto.mdb", src, 0);
        ASSERT_GE(i, 0);
        ASSERT_EQ(zip_set_file_compression(z, zip_uint64_t(i), c.compression, 0), 0);
        ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), c.method, "secret"), 0);
        // Compression, encryption and writing happen here, so this is where most errors in the
        // settings above would show.
        ASSERT_EQ(zip_close(z), 0);
        archives.append(zipPath);
    }
    const QString sevenZip = path(QStringLiteral("7zip.zip"));
    const QString copy = path(QStringLiteral("vanto.mdb"));
    // 7-Zip names the entry after the file it is given, so the copy must itself be called
    // vanto.mdb.
    ASSERT_TRUE(QFile::copy(survey, copy));
    QProcess p;
    // With no input to read, a question from 7z ends at once instead of holding the test until the
    // timeout.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("7z"),
            {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mem=AES256"),
             QStringLiteral("-psecret"), sevenZip, copy});
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << "7z is needed for this test";
    archives.append(sevenZip);

    for (const QString &zipPath : archives) {
        SCOPED_TRACE(zipPath.toStdString());
        EXPECT_EQ(extractSurveyImage(zipPath, QStringLiteral("secret")), original);
        try {
            // Differs from the right password only in the case of its first letter.
            extractSurveyImage(zipPath, QStringLiteral("Secret"));
            ADD_FAILURE() << "a wrong password was accepted";
        } catch (const ArchiveRejected &e) {
            EXPECT_EQ(e.reason(), QStringLiteral("wrong archive password"));
        }
    }
}

// WinZip's AE-1 entries keep the data's CRC beside the authentication code:
// the right one opens, a wrong one is damage.
TEST_F(BackOfficeFixture, AeOneCrcIsChecked)
{
    const QString survey = householdFile(103);
    const QByteArray original = fileBytes(survey);
    // The checksum is over the unpacked file, not the compressed or encrypted bytes, as the zip
    // format defines it.
    const quint32 crc = quint32(
        crc32(0, reinterpret_cast<const Bytef *>(original.constData()), uInt(original.size())));
    const QString packed = path(QStringLiteral("ae2.zip"));
    packSurveyArchive(survey, packed, QStringLiteral("secret"));
    const QByteArray ae2 = fileBytes(packed);

    // The XOR flips sixteen bits, so the second value can never equal the right CRC. Each round
    // starts from a fresh copy of the packed bytes and changes nothing but the CRC fields, so the
    // stored value alone explains the different results.
    for (const quint32 stored : {crc, crc ^ 0x00ff00ffu}) {
        SCOPED_TRACE(stored);
        // The CRC sits at byte 14 of the local header and 16 of the central one.
        QByteArray ae1 = ae2;
        // Zip headers are little-endian, so the lowest byte goes first: 0x12345678 is written as
        // 78 56 34 12.
        auto put = [&](qsizetype at) {
            for (int i = 0; i < 4; ++i)
                ae1[at + i] = char(stored >> (8 * i));
        };
        // The archive has a single entry, so the first match of each signature is its header. Both
        // copies of the CRC are set alike, so that the two headers do not contradict each other.
        put(ae1.indexOf("PK\x03\x04") + 14);
        put(ae1.indexOf("PK\x01\x02") + 16);
        const QString zipPath = path(QStringLiteral("ae1.zip"));
        writeFile(zipPath, ae1);
        if (stored == crc) {
            EXPECT_EQ(extractSurveyImage(zipPath, QStringLiteral("secret")), original);
            continue;
        }
        try {
            extractSurveyImage(zipPath, QStringLiteral("secret"));
            ADD_FAILURE() << "a wrong CRC was accepted";
        } catch (const ArchiveRejected &e) {
            EXPECT_EQ(e.reason(), QStringLiteral("damaged archive"));
        }
    }
}
