#include "BackOfficeFixture.h"

#include "admin/backoffice/ReadAhead.h"

using namespace vanto::admin;

// Whatever the number of workers and however far ahead they may read (in
// archives, and in memory: with room for none, one is still read at a time),
// the archives come back in order, each with its household or the reason it
// is skipped; stopping half-way leaves no thread behind.
TEST_F(BackOfficeFixture, ReadAheadKeepsTheOrderWithAnyNumberOfWorkers)
{
    writeFile(path(QStringLiteral("Grp_101_2.zip")), "not a zip at all\n");
    const QStringList archives{
        archive(householdFile(101), QStringLiteral("Grp_101_1.zip")),
        path(QStringLiteral("Grp_101_2.zip")),
        archive(householdFile(103), QStringLiteral("Grp_103_1.zip")),
        archive(householdFile(102), QStringLiteral("Grp_102_1.zip"), QStringLiteral("other")),
        archive(householdFile(102), QStringLiteral("Grp_102_2.zip")),
    };
    const struct
    {
        int group;
        const char *reason;
    } expected[] = {
        {101, ""}, {0, "not a zip archive"}, {103, ""}, {0, "wrong archive password"}, {102, ""}};

    const struct
    {
        int workers, window;
        qint64 bytes;
    } cases[] = {{0, 1, ReadAheadBytes},
                 {1, 2, ReadAheadBytes},
                 {3, 4, ReadAheadBytes},
                 {2, 1, ReadAheadBytes},
                 {0, 3, 1},
                 {1, 3, 1},
                 {3, 4, 1},
                 {2, 5, 3 << 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, window " << c.window << ", "
                                        << c.bytes << " bytes");
        ReadAhead ahead(archives, ArchivePassword, c.workers, c.window, c.bytes);
        for (int i = 0; i < int(archives.size()); ++i) {
            const PreparedArchive p = ahead.take(i);
            EXPECT_EQ(p.household ? p.household->groupId : 0, expected[i].group) << i;
            EXPECT_EQ(p.reason, QString::fromLatin1(expected[i].reason)) << i;
        }
    }
    ReadAhead stopped(archives, ArchivePassword, 2, 3);
    EXPECT_EQ(stopped.take(0).household->groupId, 101);
}
