#include "BackOfficeFixture.h"

#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyArchive.h"

#include <QFile>
#include <zip.h>

using namespace vanto::admin;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The archive holds one deflated, AES-256 entry vanto.mdb that reads back as
// the very file that was packed.
TEST_F(BackOfficeFixture, PackedArchiveIsOneAesEntryThatReadsBack)
{
    const QString survey = householdFile(103);
    const QString zipPath = archive(survey, QStringLiteral("Grp_103_13.zip"));

    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(zip_get_num_entries(z, 0), 1);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
    EXPECT_STREQ(st.name, "vanto.mdb");
    EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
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
    for (qsizetype t = 0; t < h.tables.size(); ++t)
        for (const StoreRow &row : h.tables[t])
            EXPECT_EQ(row[0].toString(), QStringLiteral("101"))
                << storeTables()[t].name.toStdString();
    EXPECT_GT(h.tables[1].size(), 0) << "household 101 has members";
    EXPECT_THROW(readHousehold(demoFile()), ArchiveRejected) << "three households in one file";
}
