/*
 * Checks how a new survey file is made from a list of household logins, and how one login is read
 * from its text form. A login is a group id, a user id and a password, in that order, and each
 * becomes a row of Groups. The refusals matter as much as the successes: an error must leave the
 * path as it was, with no partial file and no change to a file already there.
 */
#include "admin/SurveyFile.h"
#include "AdminTestUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::admin;

TEST(CreateSurveyFile, HoldsTheLoginRowsAndTheCatalogue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    createSurveyFile(path, {{12, 1012, 4321}, {13, 1013, 5555}});

    Connection db;
    db.open(path, Connection::Mode::ReadOnly);
    // Both households start unfinished and with no week begun, while Users stays empty until
    // someone fills it in.
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT * FROM Groups WHERE Grp_Finish_Interview = 0 "
                                         "AND Schedule_Begin IS NULL")),
              2);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Password FROM Groups WHERE Group_ID = 13 "
                                        "AND User_ID = 1013")),
              QVariant(5555));
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT * FROM Users")), 0);
    EXPECT_GT(countOf(db, QStringLiteral("SELECT * FROM Activities")), 50);
}

TEST(CreateSurveyFile, NeverOverwritesAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    {
        // The inner scope closes the file, so its text is on disk before createSurveyFile meets
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the staff's own file");
    }
    EXPECT_THROW(createSurveyFile(path, {{12, 1012, 4321}}), AdminError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the staff's own file"));
}

TEST(CreateSurveyFile, ARepeatedGroupLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    // The user ids differ, 1012 and 1013, so the repeated group 12 alone causes the refusal.
    EXPECT_THROW(createSurveyFile(path, {{12, 1012, 4321}, {12, 1013, 1}}), AdminError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CreateSurveyFile, RefusesHouseholdsTheProgramCannotServe)
{
    // Vehicle ids are built from the group id: 327 gives 32701, while 328 would give 32801, past
    // 32767. A user id must be unique across households, but a password may repeat, as the last
    // case shows.
    const struct
    {
        QList<HouseholdLogin> households;
        const char *message; // in the error; "" when the file is made
    } cases[] = {
        {{{327, 1327, 1}}, ""}, // its first vehicle is 32701
        {{{328, 1328, 1}}, "Group 328 is too large"},
        {{{12, 1012, 1}, {13, 1012, 2}}, "User id 1012 is given to two households"},
        {{{12, 1012, 1}, {13, 1013, 1}}, ""},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
        SCOPED_TRACE(c.message);
        if (*c.message == 0) {
            EXPECT_NO_THROW(createSurveyFile(path, c.households));
            EXPECT_TRUE(QFile::exists(path));
            continue;
        }
        try {
            createSurveyFile(path, c.households);
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "no error";
        } catch (const AdminError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String("No file was written"))) << e.what();
        }
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(ParseHouseholdLogin, ReadsThreeNumbers)
{
    const HouseholdLogin h = parseHouseholdLogin(QStringLiteral("101:1001:1234"));
    EXPECT_EQ(h.groupId, 101);
    EXPECT_EQ(h.userId, 1001);
    EXPECT_EQ(h.password, 1234);
}

TEST(ParseHouseholdLogin, RefusesBadText)
{
    // In turn: missing or extra parts, parts that are not numbers, an empty part, a group id of
    // zero or below, and numbers too large. A group id of 32768 is one past the largest signed
    // 16-bit value.
    for (const char *bad : {"", "101", "101:1001", "101:1001:1234:5", "a:1:2", "101:x:1",
                            "101:1:", "0:1:2", "-1:1:2", "32768:1:2", "1:40000:2", "1:2:99999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseHouseholdLogin(QString::fromLatin1(bad)), AdminError);
    }
}
