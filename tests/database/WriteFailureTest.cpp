#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/Sqlite.h"
#include "database/WriteFailure.h"

#include <functional>

using namespace vanto;

namespace {

class WriteFailureTest : public SurveyFixture
{
};

// A change of several rows that the file refuses halfway: the household is
// told the cause in plain words, and the rows stored before are all there
// and none of the change is.
TEST_F(WriteFailureTest, ARefusedChangeIsToldByItsCauseAndLosesNothingStoredBefore)
{
    struct Case
    {
        const char *name;
        std::function<void()> refuse;
        const char *told;
    };
    const QList<Case> cases = {
        {"disk full",
         [this] {
             // SQLite's own limit on the file's pages stands for a full disk.
             const int pages = scalar("PRAGMA page_count").toInt();
             exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
         },
         "The computer's disk is full."},
        {"read-only file", [this] { exec("PRAGMA query_only = ON"); },
         "Vanto may no longer write the survey file or the folder that holds it."},
        {"another fault",
         [this] {
             exec("CREATE TRIGGER refuse BEFORE INSERT ON Users WHEN NEW.Person_ID = 40 "
                  "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
         },
         "refused by the test"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Users");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 1, 'Ann')");
        c.refuse();
        QString told;
        try {
            Transaction tx(db->ConnectionVanto());
            for (int p = 2; p <= 400; ++p)
                exec(QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES "
                                    "(12, %1, '%2')")
                         .arg(p)
                         .arg(QString(300, QLatin1Char('x'))));
            tx.commit();
        } catch (const SqliteError &e) {
            told = WriteFailureText(e);
        }
        exec("PRAGMA query_only = OFF");
        exec("PRAGMA max_page_count = 1073741823");
        exec("DROP TRIGGER IF EXISTS refuse");
        EXPECT_TRUE(told.startsWith(QLatin1String(c.told))) << told.toStdString();
        EXPECT_TRUE(told.endsWith("Everything stored before is kept. Please close Vanto and call "
                                  "the survey staff."))
            << told.toStdString();
        EXPECT_EQ(scalar("SELECT group_concat(First_Name) FROM Users").toString(), "Ann");
    }
}

} // namespace
