#include "QtPrinters.h"
#include "ShellFixture.h"

#include "admin/DemoFolder.h"
#include "backup/OpenSurveyFile.h"
#include "backup/SurveyCopies.h"
#include "database/Sqlite.h"
#include "shell/LoginSeam.h"
#include "shell/frmLogin.h"
#include "upload/CreateArchive.h"
#include "util/LogFile.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

using namespace vanto;

namespace {

// Every file and folder under root that another account could read, enter
// or write, with its rights in octal.
QStringList openToOthers(const QString &root)
{
    QStringList found;
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    for (const QString &p : paths) {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(p).constData(), &st) == 0 &&
            (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            found.append(
                QStringLiteral("%1 %2").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(p));
    }
    return found;
}

// The widest umask a household's account could have: without the program's
// own care every file would be readable by all.
class OpenUmask
{
public:
    OpenUmask() : m_old(::umask(0)) {}
    ~OpenUmask() { ::umask(m_old); }

private:
    mode_t m_old;
};

class OwnerOnlyFilesTest : public ShellFixture
{
};

// A whole round on the demo's file: made by the staff tool, opened and
// checked, logged in to (a copy), changed (its journal), sent (the archive
// and the log), and closed (the last copy). Nothing it leaves is another
// account's to read.
TEST_F(OwnerOnlyFilesTest, NothingAFullRoundLeavesIsReadableByAnotherAccount)
{
    const OpenUmask open;
    Clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    const QString folder = QDir(dir.path()).filePath("household");
    const admin::DemoFolder demo = admin::makeDemoFolder(folder);
    EXPECT_EQ(openToOthers(folder), QStringList()) << "as the staff tool leaves the demo";

    db = std::make_unique<DEVanto>(demo.databasePath);
    DEVanto::setInstance(db.get());
    ASSERT_TRUE(OpenSurveyFile(*db));
    SurveyCopies copies(db->ConnectionVanto(), demo.databasePath);
    setLoginHandler([&copies] { copies.startCopy(); });
    QSignalSpy copied(&copies, &SurveyCopies::copyFinished);
    {
        frmLogin login;
        login.show();
        QTest::keyClicks(control<QLineEdit>(&login, "txtUserName"), "1001");
        QTest::keyClicks(control<QLineEdit>(&login, "txtPassword"), "1234");
        QPushButton *ok = control<QPushButton>(&login, "CommandOK");
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }
    ASSERT_TRUE(copied.wait(10000));
    ASSERT_FALSE(copied.first().first().toString().isEmpty()) << "a copy after the login";

    {
        Transaction change(db->ConnectionVanto());
        exec("UPDATE Users SET Last_Name = 'Larsen-Berg' WHERE Group_ID = 101 AND Person_ID = 1");
        ASSERT_TRUE(QFile::exists(demo.databasePath + "-journal"));
        EXPECT_EQ(openToOthers(demo.databasePath + "-journal"), QStringList()) << "the journal";
        change.commit();
    }

    const QString archive = QDir(folder).filePath("Grp_101_15.zip");
    ASSERT_EQ(CreateArchive(archive, db->ConnectionVanto(), "demo-archive", 1, 101), ArchiveOk);
    AppendToLog(demo.databasePath, "Sent Grp_101_15.zip");
    Clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    copies.finishAtExit();

    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("log.txt")));
    EXPECT_EQ(QDir(QDir(folder).filePath("backups")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(openToOthers(folder), QStringList());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shownTexts().join(" | ").toStdString();
}

// What an earlier version left readable (a copies folder, a copy, the log)
// is made the owner's again when the program next writes there.
TEST_F(OwnerOnlyFilesTest, FilesLeftReadableBeforeAreMadeTheOwnersAgain)
{
    const OpenUmask open;
    const QString copiesFolder = QDir(dir.path()).filePath("backups");
    ASSERT_TRUE(QDir().mkpath(copiesFolder));
    QFile::setPermissions(copiesFolder, QFileDevice::Permissions(0x7755));
    QFile log(QDir(dir.path()).filePath("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    QFile::setPermissions(log.fileName(), QFileDevice::Permissions(0x6644));
    QFile::setPermissions(path, QFileDevice::Permissions(0x6600));

    addGroup(12, "1012", "4321", true);
    SurveyCopies copies(db->ConnectionVanto(), path);
    AppendToLog(path, "a line");
    copies.startCopy();
    copies.finishAtExit();
    EXPECT_EQ(openToOthers(copiesFolder), QStringList());
    EXPECT_EQ(openToOthers(log.fileName()), QStringList());
}

} // namespace
