/*
 * Runs SurveyCopies against a real survey file, from the login that starts a copy to the one
 * written at exit. startCopy only begins the work; steps taken between events carry it on until
 * copyFinished reports the path, or an empty one on failure. finishAtExit completes the work
 * before it returns. The tests then open the copies or list their names, and look at the messages
 * and the log. The clock gives each copy its name, so it is moved wherever a second copy is
 * expected.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "backup/CopyNames.h"
#include "backup/SurveyCopies.h"
#include "database/Integrity.h"
#include "shell/LoginSeam.h"
#include "shell/frmLogin.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace vanto;

namespace {

const QDate Day(2026, 12, 15);

class SurveyCopiesTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addGroup(12, "1012", "4321", true);
        addMember(12, 1, "Ann", "Smith");
        Clock::set(QDateTime(Day, QTime(10, 0)));
        // Built after the base SetUp, which provides the connection and the path. The handler
        // reads the member at each login, so a test may replace the object and the login will
        // start the new one.
        copies = std::make_unique<SurveyCopies>(db->ConnectionVanto(), path);
        setLoginHandler([this] { copies->startCopy(); });
    }

    void TearDown() override
    {
        // The copies work on the fixture's connection and must be gone before the base class takes
        // it down.
        copies.reset();
        ShellFixture::TearDown();
    }

    QString copyPath(const QTime &time) const
    {
        // Takes a time on Day only; copies of other days are checked by name instead.
        return QDir(CopiesFolder(path)).filePath(CopyFileName(path, QDateTime(Day, time)));
    }

    QStringList copyNames() const
    {
        QStringList names;
        for (const SurveyCopy &c : ListCopies(path))
            names.append(QFileInfo(c.path).fileName());
        return names;
    }

    // The members stored in a copy, read as the staff would.
    QStringList membersIn(const QString &copy)
    {
        // A connection of its own, read-only, so that looking into a copy cannot change it. The
        // full integrity check runs on each copy read here.
        Connection c;
        c.open(copy, Connection::Mode::ReadOnly);
        EXPECT_TRUE(integrityProblems(c, IntegrityCheck::Full).isEmpty());
        Statement st(c, "SELECT First_Name FROM Users ORDER BY Person_ID");
        QStringList names;
        while (st.step())
            names.append(st.raw(0).toString());
        return names;
    }

    QStringList logLines() const
    {
        QFile f(QDir(dir.path()).filePath("log.txt"));
        // A missing log gives an empty list, just as an empty log does.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    void logIn()
    {
        // Goes through the real form, so the copy is started by the login handler and not by the
        // test. The click is handled before mouseClick returns.
        frmLogin login;
        login.show();
        QTest::keyClicks(control<QLineEdit>(&login, "txtUserName"), "1012");
        QTest::keyClicks(control<QLineEdit>(&login, "txtPassword"), "4321");
        QPushButton *ok = control<QPushButton>(&login, "CommandOK");
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }

    std::unique_ptr<SurveyCopies> copies;
};

TEST_F(SurveyCopiesTest, ACopyIsWrittenAfterTheLoginAndAnotherAtTheEnd)
{
    // Small steps keep the copy unfinished when logIn returns, which the checks on isCopying and
    // the missing name rely on.
    copies->setPagesPerStep(2);
    // The spy is set up before the login so that it cannot miss the signal.
    QSignalSpy finished(copies.get(), &SurveyCopies::copyFinished);
    logIn();
    ASSERT_EQ(calendars.size(), 1) << "the household went on to its calendar";
    EXPECT_TRUE(copies->isCopying()) << "the copy is taken in steps between events";
    EXPECT_TRUE(copyNames().isEmpty()) << "no copy is named before it is whole";

    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.first().first().toString(), copyPath(QTime(10, 0)));
    EXPECT_EQ(membersIn(copyPath(QTime(10, 0))), QStringList{"Ann"});

    addMember(12, 2, "Bob", "Smith");
    // Half an hour on, the copy at exit gets a name of its own beside the one of 10:00.
    Clock::set(QDateTime(Day, QTime(10, 30)));
    copies->finishAtExit();
    EXPECT_EQ(copyNames(),
              QStringList({"vanto-2026-12-15_10-30-00.mdb", "vanto-2026-12-15_10-00-00.mdb"}));
    EXPECT_EQ(membersIn(copyPath(QTime(10, 30))), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(membersIn(copyPath(QTime(10, 0))), QStringList{"Ann"});
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("log.txt")));
}

TEST_F(SurveyCopiesTest, ChangesMadeWhileTheCopyIsUnderWayAreInIt)
{
    copies->setPagesPerStep(1);
    QSignalSpy finished(copies.get(), &SurveyCopies::copyFinished);
    copies->startCopy();
    // A few rounds of events move the copy along without finishing it. The check after the loop
    // makes sure of that, as a finished copy could not show whether Bob is taken in.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(copies->isCopying());
    addMember(12, 2, "Bob", "Smith");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(membersIn(copyPath(QTime(10, 0))), QStringList({"Ann", "Bob"}));
}

TEST_F(SurveyCopiesTest, AChangeLeftUnfinishedIsNeverInTheCopy)
{
    copies->setPagesPerStep(1);
    QSignalSpy finished(copies.get(), &SurveyCopies::copyFinished);
    {
        // A window's save under way, as while a question is asked in the
        // middle of it; then rolled back.
        Transaction tx(db->ConnectionVanto());
        addMember(12, 2, "Bob", "Smith");
        // The copy is started inside the open transaction. Twenty rounds of events would let it
        // move on, yet it must still be waiting. Leaving the block without a commit undoes Bob,
        // and only then can the copy finish.
        copies->startCopy();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(copies->isCopying()) << "the copy waits for the change to end";
    }
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(membersIn(copyPath(QTime(10, 0))), QStringList{"Ann"});
}

TEST_F(SurveyCopiesTest, WithoutALoginTheEndLeavesNoCopy)
{
    // SetUp only registers the login handler, so no copy has been started at this point.
    copies->finishAtExit();
    EXPECT_FALSE(QFileInfo::exists(CopiesFolder(path)));
}

TEST_F(SurveyCopiesTest, OlderCopiesAreThinnedOutToSeven)
{
    for (int day = 1; day <= 10; ++day) {
        for (const QTime &t : {QTime(9, 0), QTime(20, 0)}) {
            Clock::set(QDateTime(QDate(2026, 12, day), t));
            // Both calls see the same clock, so each round yields one copy: twenty in all. The two
            // of the 10th stay as the latest two, then the 20:00 copies of the 9th back to the 5th
            // fill up the seven.
            copies->startCopy();
            copies->finishAtExit();
        }
    }
    EXPECT_EQ(copyNames(),
              QStringList({"vanto-2026-12-10_20-00-00.mdb", "vanto-2026-12-10_09-00-00.mdb",
                           "vanto-2026-12-09_20-00-00.mdb", "vanto-2026-12-08_20-00-00.mdb",
                           "vanto-2026-12-07_20-00-00.mdb", "vanto-2026-12-06_20-00-00.mdb",
                           "vanto-2026-12-05_20-00-00.mdb"}));
    // Counts all files and not only those with a copy's name, so a leftover ".part" would be
    // noticed.
    EXPECT_EQ(QDir(CopiesFolder(path)).entryList(QDir::Files).size(), 7) << "nothing else left";
}

TEST_F(SurveyCopiesTest, ACopyThatCannotBeWrittenIsLoggedEachTimeAndToldOnce)
{
    const struct
    {
        const char *name;
        // Runs after the folder has been cleared and before the login, so the first attempt
        // already meets the obstacle.
        std::function<void()> block; // what stands in the way of the copy
    } cases[] = {
        {"a file where the folder of copies should be",
         [this] {
             QFile f(CopiesFolder(path));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"a folder where the copy should be written",
         [this] { ASSERT_TRUE(QDir().mkpath(copyPath(QTime(10, 0)) + ".part/x")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The path may hold a folder or, after the first case, a plain file, so both ways of
        // removing it are tried.
        QDir(CopiesFolder(path)).removeRecursively();
        QFile::remove(CopiesFolder(path));
        QFile::remove(QDir(dir.path()).filePath("log.txt"));
        prompts.clear();
        // A new object for each case, since the failure is told once and the next case must be
        // told again.
        copies = std::make_unique<SurveyCopies>(db->ConnectionVanto(), path);
        c.block();

        logIn();
        QCoreApplication::processEvents();
        // A second attempt, after the one at the login. The clock still stands at 10:00, so it
        // meets the same obstacle: two lines in the log, but one message.
        copies->finishAtExit();
        EXPECT_EQ(prompts.shownTitles(), QStringList{"Copy Not Written"});
        EXPECT_TRUE(prompts.lastText().startsWith("Vanto could not keep a copy of your entries in "
                                                  "the folder " +
                                                  QDir::toNativeSeparators(CopiesFolder(path))));
        EXPECT_TRUE(prompts.lastText().contains("disk may be full"))
            << (prompts.lastText()).toStdString();
        EXPECT_EQ(logLines().size(), 2) << (logLines().join('\n')).toStdString();
        for (const QString &line : logLines())
            EXPECT_TRUE(line.contains("No copy of the survey file was written"))
                << (line).toStdString();
        EXPECT_TRUE(copyNames().isEmpty());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Users").toInt(), 1) << "the file goes on as it was";
    }
}

// The disk fills up halfway through: files may grow no further than 64 KB,
// less than the survey file, while the copy is written.
TEST_F(SurveyCopiesTest, ADiskThatFillsUpHalfwayLeavesNoPartOfTheCopyBehind)
{
    // Makes sure the limit of 64 KB is reached while the copy is being written, and not after it
    // is whole.
    ASSERT_GT(QFileInfo(path).size(), 128 * 1024);
    struct FileSizeLimit
    {
        rlimit saved{};
        void (*savedSignal)(int) = nullptr;
        explicit FileSizeLimit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &saved);
            savedSignal = signal(SIGXFSZ, SIG_IGN); // a write fails instead of killing
            rlimit limit = saved;
            // Only the soft limit is lowered. The hard one stays, so the process may raise the
            // soft limit again afterwards.
            limit.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit()
        {
            // The limit is lifted before the signal's old handling returns; the other way round, a
            // write in between could end the process.
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, savedSignal);
        }
    };
    QSignalSpy finished(copies.get(), &SurveyCopies::copyFinished);
    {
        // The limit applies to the whole process, so the block keeps it to the copy. It is lifted
        // even if the ASSERT leaves the test early.
        const FileSizeLimit full(64 * 1024);
        copies->startCopy();
        ASSERT_TRUE(finished.wait(10000));
    }
    EXPECT_EQ(finished.first().first().toString(), QString()) << "no copy written";
    EXPECT_EQ(prompts.shownTitles(), QStringList{"Copy Not Written"});
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().first().contains("No copy of the survey file was written"));
    EXPECT_EQ(QDir(CopiesFolder(path)).entryList(QDir::Files), QStringList())
        << "the part written is removed";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Users").toInt(), 1);
}

} // namespace
