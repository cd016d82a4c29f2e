#include "BackOfficeFixture.h"

#include "admin/backoffice/ArchivePasswords.h"
#include "admin/backoffice/Collect.h"
#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyPack.h"

using namespace vanto::admin;
using Kind = CollectResult::Kind;

namespace {

const QByteArray SurveyKey = "0123456789abcdef survey key";

QList<StoreRow> storedUsers(AnalysisStore &store, int household)
{
    return store.readTable(storeTable(QStringLiteral("Users")), household);
}

} // namespace

// A household's password is the survey key's HMAC-SHA256 of its group id,
// written readably; each household's differs and tells nothing of another's.
TEST(ArchivePasswordsTest, EachHouseholdHasItsOwnReadablePassword)
{
    // Worked out with Python's hmac module and the base-32 alphabet.
    EXPECT_EQ(householdArchivePassword(SurveyKey, 101),
              QStringLiteral("7fye-gr03-xcvw-wwf7-046m-12be"));
    EXPECT_NE(householdArchivePassword(SurveyKey, 102), householdArchivePassword(SurveyKey, 101));
    EXPECT_NE(householdArchivePassword(SurveyKey + "!", 101),
              householdArchivePassword(SurveyKey, 101));
    EXPECT_EQ(ArchivePasswords(QStringLiteral("shared")).passwordFor(101),
              QStringLiteral("shared"));
    EXPECT_EQ(ArchivePasswords::fromSurveyKey(SurveyKey).passwordFor(102),
              householdArchivePassword(SurveyKey, 102));

    const struct
    {
        const char *name;
        int group;
    } names[] = {{"Grp_101_13.zip", 101}, {"grp_7_5.ZIP", 7},  {"Grp_101_32.zip", 0},
                 {"Grp_101_0.zip", 0},    {"Grp_0_1.zip", 0},  {"Grp_101_13.zip.zip", 0},
                 {"Grp_-1_1.zip", 0},     {"xGrp_1_1.zip", 0}, {"Grp_101_13", 0}};
    for (const auto &n : names)
        EXPECT_EQ(groupInArchiveName(QString::fromLatin1(n.name)), n.group) << n.name;
}

// A household can only send its own rows: a file renamed to another group,
// an archive sealed with another household's password, and the same with the
// shared password of older surveys.
TEST_P(StoreTest, AHouseholdSendsOnlyItsOwnRows)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const ArchivePasswords keyed = ArchivePasswords::fromSurveyKey(SurveyKey);
    const QString p101 = householdArchivePassword(SurveyKey, 101);
    const QString p102 = householdArchivePassword(SurveyKey, 102);
    const QString h101 = householdFile(101);
    const QString h102 = householdFile(102);
    // Household 102's file renumbered to 101, as a hostile sender would.
    const QString posing = householdFile(102, QStringLiteral("posing.mdb"));
    renumberHousehold(posing, 101);

    const QString own101 = archive(h101, QStringLiteral("Grp_101_1.zip"), p101);
    // 7-Zip, another writer, with the household's own password.
    const QString own102 = sevenZipArchive(h102, QStringLiteral("Grp_102_1.zip"), p102);
    ASSERT_FALSE(own102.isEmpty()) << "7z is needed for this test";
    const CollectSummary first = collectArchives({own101, own102}, keyed, *store);
    ASSERT_EQ(first.count(Kind::Loaded), 2) << formatSummary(first).toStdString();
    const QList<StoreRow> users101 = storedUsers(*store, 101);
    ASSERT_FALSE(users101.isEmpty());

    const struct
    {
        const char *archive;
        QString file;
        QString password;
        const char *reason;
    } cases[] = {
        // Named for 101, sealed with 102's password: 101's password does not open it.
        {"Grp_101_2.zip", h102, p102, "wrong archive password"},
        // 102's rows renumbered to 101, sealed with 102's password.
        {"Grp_101_3.zip", posing, p102, "wrong archive password"},
        // Named for 150, holding 101, with 150's own password.
        {"Grp_150_16.zip", h101, householdArchivePassword(SurveyKey, 150),
         "holds household 101, not 150 as its name says"},
    };
    QStringList archives;
    for (const auto &c : cases)
        archives.append(archive(c.file, QString::fromLatin1(c.archive), c.password));
    const CollectSummary s = collectArchives(archives, keyed, *store);
    ASSERT_EQ(s.results.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < s.results.size(); ++i) {
        SCOPED_TRACE(cases[i].archive);
        EXPECT_EQ(s.results[i].kind, Kind::Skipped);
        EXPECT_EQ(s.results[i].reason, QString::fromLatin1(cases[i].reason));
    }
    EXPECT_EQ(storedUsers(*store, 101), users101) << "household 101's members stay its own";

    // With one shared password, the name still has to match the household
    // inside: the renumbered file is 101's in name and content, which only
    // the password tells apart.
    const QString renamed = archive(h102, QStringLiteral("Grp_101_4.zip"));
    const CollectSummary shared = collectArchives(
        {renamed, archive(h101, QStringLiteral("Grp_101_5.zip"))}, ArchivePassword, *store);
    ASSERT_EQ(shared.results.size(), 2);
    EXPECT_EQ(shared.results[0].reason,
              QStringLiteral("holds household 102, not 101 as its name says"));
    EXPECT_EQ(shared.results[1].kind, Kind::Unchanged) << formatSummary(shared).toStdString();
}
