/*
 * Takes write rights away from a survey file, its folder or its copies folder, then checks that
 * opening the survey is refused with one message and leaves the disk as it was. The fixture
 * prepares a survey file and closes its own connection, each case spoils one thing, and a snapshot
 * of the folder from before the open is compared with one from after. A second test checks that a
 * writable folder raises no problem. Rights taken by a case have to be given back before the next
 * case or the cleanup can delete anything.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "backup/CopyNames.h"
#include "backup/OpenSurveyFile.h"
#include "backup/WritableCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <unistd.h>

using namespace vanto;

namespace {

// The execute right stays, so the folder can still be entered and its files read. What is refused
// is adding, renaming or deleting entries.
const QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions OwnFolder = ReadOnlyFolder | QFileDevice::WriteOwner;
const QFileDevice::Permissions OwnFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's bytes and the folder's names: what "nothing changed" means.
QString stateOf(const QString &folder)
{
    QString state;
    // Sorting by name makes two snapshots of the same folder equal, and hidden entries are listed
    // so that a leftover dot file shows as a change. A subfolder counts by its name alone.
    for (const QFileInfo &f : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        state += f.fileName() + QLatin1Char(' ');
        if (f.isFile()) {
            QFile file(f.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                state += QString::fromLatin1(
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        }
        state += QLatin1Char('\n');
    }
    return state;
}

class WritableCheckTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // Root may write where the rights say no; the launcher runs this
        // program as an ordinary account when it can.
        if (::geteuid() == 0)
            GTEST_SKIP() << "run as root: the rights of files do not bind root";
        ShellFixture::SetUp();
        addGroup(12, "1012", "4321", true);
        // The tests open the file through a DEVanto of their own, which would be told the file is
        // in use while this connection holds it.
        db->closeConnection();
    }

    void TearDown() override
    {
        // Entries cannot be deleted from a folder without the write right, so the rights come back
        // before the fixture cleans up.
        QFile::setPermissions(dir.path(), OwnFolder);
        QFile::setPermissions(path, OwnFile);
        QFile::setPermissions(CopiesFolder(path), OwnFolder);
        ShellFixture::TearDown();
    }
};

TEST_F(WritableCheckTest, AFileThatCannotBeKeptIsToldOnceBeforeTheLoginAndNothingChanges)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &folder, const QString &file)> take;
        const char *named; // the path the message must name, relative to the folder
    };
    const QList<Case> cases = {
        {"read-only folder",
         [](const QString &folder, const QString &) {
             QFile::setPermissions(folder, ReadOnlyFolder);
         },
         ""},
        {"read-only survey file",
         [](const QString &, const QString &file) {
             QFile::setPermissions(file, QFileDevice::ReadOwner);
         },
         "vanto.mdb"},
        {"read-only copies folder",
         [](const QString &folder, const QString &) {
             QDir(folder).mkdir("backups");
             QFile::setPermissions(QDir(folder).filePath("backups"), ReadOnlyFolder);
         },
         "backups"},
        {"a file where the copies folder goes",
         [](const QString &folder, const QString &) {
             QFile f(QDir(folder).filePath("backups"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "backups"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // Each case starts from full rights and no copies folder. The rights come first because
        // the removals below need them.
        QFile::setPermissions(dir.path(), OwnFolder);
        QFile::setPermissions(path, OwnFile);
        QFile::setPermissions(CopiesFolder(path), OwnFolder);
        // The case before may have left a plain file or a folder under this name. One of the two
        // calls removes it and the other has nothing to do.
        QFile::remove(CopiesFolder(path));
        QDir(CopiesFolder(path)).removeRecursively();

        c.take(dir.path(), path);
        // Taken after the case has done its damage, so that only what the open itself does can
        // count as a change.
        const QString before = stateOf(dir.path());
        DEVanto file(path);
        EXPECT_FALSE(OpenSurveyFile(file));
        ASSERT_EQ(prompts.shown().size(), 1);
        const QString text = prompts.shown()[0].text;
        EXPECT_TRUE(text.startsWith("Vanto cannot ")) << text.toStdString();
        // An empty name gives the path of the folder itself, which is what the first case expects
        // to read.
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir(dir.path()).filePath(c.named))))
            << text.toStdString();
        EXPECT_TRUE(text.contains("Vanto has not changed anything.")) << text.toStdString();
        EXPECT_FALSE(text.contains("Error")) << text.toStdString();
        EXPECT_EQ(stateOf(dir.path()), before);
    }
}

TEST_F(WritableCheckTest, AFolderThatCanBeWrittenPasses)
{
    // Checked without and then with a copies folder, as a folder that is not there yet must not
    // count as a problem.
    EXPECT_EQ(SurveyWriteProblem(path), QString());
    QDir(dir.path()).mkdir("backups");
    EXPECT_EQ(SurveyWriteProblem(path), QString());
    DEVanto file(path);
    EXPECT_TRUE(OpenSurveyFile(file));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
