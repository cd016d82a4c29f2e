#include "ArchiveTools.h"
#include "LocalFtpServer.h"
#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "upload/frmDialogUpload.h"
#include "util/Clock.h"
#include "weekly/CalendarHooks.h"
#include "weekly/frmMain.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vanto;

namespace {

// The demo folder as vanto-admin makes it and run-demo.sh serves it: the
// weekly calendar's "&Send data" with the program's own hook, against the
// local FTP server that reads the demo's vanto.ini.
class DemoSendData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        demo = admin::makeDemoFolder(dir.path());
        db = std::make_unique<DEVanto>(demo.databasePath);
        DEVanto::setInstance(db.get());
        db->openConnection();
        household().CurrentGroupId = 101;
        household().CurrentPersonId = 1;
        db->OpenGroupRecord(101);
        db->LoadGroupData(101, 1);
        setProgramEndHandler([](int) {});
        weekly::calendarHooks().showDailyCalendar = [](int, QWidget *) {};
        weekly::calendarHooks().showSendData = [](QWidget *owner) { ShowSendData(owner); };
    }

    void TearDown() override { db.reset(); }

    // Points the demo's settings at the server's port (the demo's own is
    // fixed; a test takes a free one).
    void usePort(int port)
    {
        QSettings ini(demo.settingsPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Upload/Port"), port);
    }

    // Shows the send dialog the way the menu does and clicks Send Data.
    void sendFromMenu(frmMain &calendar, int attempts = 1)
    {
        setModalRunner([&](QDialog &d) {
            auto *upload = qobject_cast<frmDialogUpload *>(&d);
            if (!upload)
                return 0;
            upload->show();
            for (int i = 0; i < attempts && upload->isVisible(); ++i) {
                QSignalSpy ended(upload, &frmDialogUpload::attemptEnded);
                upload->CommandSend->click();
                if (ended.isEmpty()) {
                    EXPECT_TRUE(ended.wait(60000));
                }
                pictures.append(upload->grab());
            }
            return upload->result();
        });
        ASSERT_EQ(calendar.MenuUpload->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        calendar.MenuUpload->trigger();
    }

    // First, so it is taken before anything is set and put back last.
    ProgramParts parts;
    ScriptedPrompter &prompts = parts.prompts;
    QTemporaryDir dir;
    admin::DemoFolder demo;
    std::unique_ptr<DEVanto> db;
    QList<QPixmap> pictures;
};

} // namespace

TEST_F(DemoSendData, SendsTheArchiveToTheLocalServer)
{
    LocalFtpServer server(demo.settingsPath);
    ASSERT_GT(server.port, 0);
    usePort(server.port);
    frmMain calendar;
    calendar.show();
    prompts.clear(); // what the calendar said on opening

    sendFromMenu(calendar);

    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.lastText(), "Data were sent successfully. You can exit the program now.");
    const QString name = QStringLiteral("Grp_101_%1.zip").arg(Clock::today().day());
    const QString received = QDir(server.root).filePath(name);
    ASSERT_TRUE(QFileInfo::exists(received)) << name.toStdString();
    const QString password = QSettings(demo.settingsPath, QSettings::IniFormat)
                                 .value("Upload/ArchivePassword")
                                 .toString();
    EXPECT_EQ(SevenZip::test(received, password).exitCode, 0);
    EXPECT_NE(SevenZip::test(received, QStringLiteral("wrong")).exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(SevenZip::extract(received, password, out));
    EXPECT_EQ(scalarIn(QDir(out).filePath(QStringLiteral("vanto.mdb")),
                       QStringLiteral("SELECT COUNT(*) FROM Groups WHERE Group_ID = 101"))
                  .toInt(),
              1);

    if (const QString dirName = qEnvironmentVariable("VANTO_SCREENSHOT_DIR"); !dirName.isEmpty()) {
        QDir().mkpath(dirName);
        pictures.last().save(QDir(dirName).filePath("send-data-sent.png"));
    }
}

TEST_F(DemoSendData, StoppedServerThenChangedPasswordThenSent)
{
    LocalFtpServer server(demo.settingsPath);
    usePort(server.port);
    QSettings ini(demo.settingsPath, QSettings::IniFormat);
    const QString password = ini.value(QStringLiteral("Upload/Password")).toString();
    frmMain calendar;
    calendar.show();
    prompts.clear(); // what the calendar said on opening

    // The server stopped: the connection message.
    server.stop();
    sendFromMenu(calendar);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(
        prompts.lastText().startsWith("The connection to VANTO! server can not be established."));

    // A wrong password in vanto.ini: the same message.
    LocalFtpServer again(demo.settingsPath);
    usePort(again.port);
    ini.setValue(QStringLiteral("Upload/Password"), QStringLiteral("changed"));
    ini.sync();
    sendFromMenu(calendar);
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(
        prompts.lastText().startsWith("The connection to VANTO! server can not be established."));

    if (const QString dirName = qEnvironmentVariable("VANTO_SCREENSHOT_DIR"); !dirName.isEmpty()) {
        QDir().mkpath(dirName);
        pictures.last().save(QDir(dirName).filePath("send-data-failed.png"));
    }

    // Put right, the same dialog sends on the next click.
    ini.setValue(QStringLiteral("Upload/Password"), password);
    ini.sync();
    sendFromMenu(calendar);
    EXPECT_EQ(prompts.lastText(), "Data were sent successfully. You can exit the program now.");
}
