// `vanto --remind` as the reminder's timer runs it: the real program, a
// survey file of the test's own, a private session bus with a notification
// service that records each Notify call, and the system clock set for the
// program alone (libfaketime), so the survey week holds the days wanted.
#include "PrivateBus.h"
#include "QtPrinters.h"

#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "database/Sqlite.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

using namespace vanto;

namespace {

// Household 12, members 1 and 2, in its survey week of Monday 14 December
// 2026; the reminder time is the default 19:00.
class RemindProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid() && elsewhere.isValid() && dataHome.isValid());
        file = dir.filePath(QStringLiteral("vanto.mdb"));
        admin::createSurveyFile(file, {{12, 1012, 4321}});
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2026-12-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind'), (12, 2, 'Bo', 'Lind')");
    }

    void exec(const QString &sql)
    {
        Connection db;
        db.open(file);
        db.exec(sql);
    }

    // Days finalized by both members.
    void finalize(const QStringList &dates)
    {
        for (const QString &d : dates) {
            exec(QStringLiteral("INSERT INTO Finalize_Status VALUES (12, 1, '%1', 'F'), "
                                "(12, 2, '%1', 'F')")
                     .arg(d));
        }
    }

    void setting(const QString &key, const QVariant &value)
    {
        QSettings ini(dir.filePath(QStringLiteral("vanto.ini")), QSettings::IniFormat);
        ini.setValue(key, value);
    }

    // Runs `vanto --remind` at the local moment "yyyy-MM-dd hh:mm:ss";
    // gives its exit status.
    int remind(const QString &now, const QStringList &options, QProcessEnvironment env = {})
    {
        if (env.isEmpty()) {
            env = QProcessEnvironment::systemEnvironment();
            // Not a systemd unit here, whatever started the tests.
            env.remove(QStringLiteral("INVOCATION_ID"));
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
        env.insert(QStringLiteral("FAKETIME"), QLatin1Char('@') + now);
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(elsewhere.path());
        // Files, not pipes: a Vanto the reminder starts keeps writing to them
        // after the reminder has ended.
        program.setStandardOutputFile(elsewhere.filePath(QStringLiteral("out.txt")));
        program.setStandardErrorFile(elsewhere.filePath(QStringLiteral("errors.txt")));
        program.start(QStringLiteral(VANTO_PROGRAM),
                      QStringList{QStringLiteral("--remind")} << options);
        if (!program.waitForFinished(60000))
            return -1;
        QFile errors(elsewhere.filePath(QStringLiteral("errors.txt")));
        lastErrors = errors.open(QIODevice::ReadOnly) ? QString::fromUtf8(errors.readAll()) : "";
        return program.exitCode();
    }

    int remind(const QString &now) { return remind(now, {QStringLiteral("--database"), file}); }

    QByteArray fileBytes() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }

    QTemporaryDir dir, elsewhere, dataHome;
    QString file;
    QString lastErrors;
    PrivateBus bus;
};

const char *const Monday = "2026-12-14", *const Tuesday = "2026-12-15",
                  *const Wednesday = "2026-12-16";

TEST_F(RemindProcessTest, OneNotificationNamesTheFirstDayWaiting)
{
    bus.start();
    finalize({Monday});
    const QByteArray before = fileBytes();
    ASSERT_EQ(remind("2026-12-16 19:05:00"), 0) << lastErrors.toStdString();
    const QStringList notes = bus.notifications();
    ASSERT_EQ(notes.size(), 1) << notes.join('\n').toStdString();
    EXPECT_EQ(notes[0], "Vanto\tVanto: Tuesday is waiting to be finalized\tOpen Vanto to record "
                        "what really happened that day.\tdefault|Open Vanto|open|Open Vanto");
    // The survey file is only read; the moment of the reminder is kept
    // beside it, for its owner alone.
    EXPECT_EQ(fileBytes(), before);
    const QFileInfo memory(dir.filePath(QStringLiteral("last-reminder.txt")));
    ASSERT_TRUE(memory.exists());
    EXPECT_EQ(memory.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    // Once a day: the timer's next runs that evening stay silent, the next
    // evening reminds again.
    ASSERT_EQ(remind("2026-12-16 21:00:00"), 0);
    EXPECT_EQ(bus.notifications().size(), 1);
    ASSERT_EQ(remind("2026-12-17 19:00:00"), 0);
    ASSERT_EQ(bus.notifications().size(), 2);
    EXPECT_TRUE(bus.notifications()[1].contains("Tuesday is waiting"))
        << bus.notifications()[1].toStdString();
}

TEST_F(RemindProcessTest, NothingIsShownWhenNoDayWaitsOrNoneCanBeAskedFor)
{
    bus.start();
    struct Case
    {
        const char *name;
        QStringList finalized;
        const char *now;
    };
    const Case cases[] = {
        {"every day up to today finalized", {Monday, Tuesday, Wednesday}, "2026-12-16 20:00:00"},
        {"today waits, but the reminder time has not come",
         {Monday, Tuesday},
         "2026-12-16 18:59:00"},
        {"before the survey week", {}, "2026-12-13 20:00:00"},
        {"after the survey week", {}, "2026-12-21 20:00:00"},
    };
    for (const Case &c : cases) {
        exec("DELETE FROM Finalize_Status");
        finalize(c.finalized);
        EXPECT_EQ(remind(c.now), 0) << c.name;
        EXPECT_EQ(bus.notifications(), QStringList()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("last-reminder.txt"))) << c.name;
    }
}

TEST_F(RemindProcessTest, NothingIsShownWithoutAFileWhileVantoIsOpenOrWhenTurnedOff)
{
    bus.start();
    // No survey file where the program looks for one, nor the one named.
    EXPECT_EQ(remind("2026-12-16 20:00:00", {}), 0);
    EXPECT_EQ(remind("2026-12-16 20:00:00", {"--database", elsewhere.filePath("none.mdb")}), 0);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("none.mdb")));
    {
        // A copy of Vanto holds the file: the reminder neither waits for
        // it nor disturbs it.
        DEVanto running(file);
        running.openConnection();
        EXPECT_EQ(remind("2026-12-16 20:00:00"), 0);
        EXPECT_NO_THROW(running.ConnectionVanto().exec("UPDATE Groups SET User_ID = 1012"));
    }
    setting("Survey/Reminders", false);
    EXPECT_EQ(remind("2026-12-16 20:00:00"), 0);
    EXPECT_EQ(bus.notifications(), QStringList());
    // The same file once Vanto is closed and reminders are on.
    setting("Survey/Reminders", true);
    EXPECT_EQ(remind("2026-12-16 20:00:00"), 0);
    EXPECT_EQ(bus.notifications().size(), 1);
}

TEST_F(RemindProcessTest, TheSurveysReminderTimeAndLanguageAreUsed)
{
    bus.start();
    finalize({Monday, Tuesday});
    setting("Survey/ReminderTime", "17:30");
    setting("Survey/Language", "es");
    ASSERT_EQ(remind("2026-12-16 17:20:00"), 0);
    EXPECT_EQ(bus.notifications(), QStringList());
    ASSERT_EQ(remind("2026-12-16 17:30:00"), 0);
    ASSERT_EQ(bus.notifications().size(), 1);
    EXPECT_TRUE(bus.notifications()[0].startsWith(
        QStringLiteral("Vanto\tVanto: el miércoles está pendiente de finalizar\t")))
        << bus.notifications()[0].toStdString();
}

TEST_F(RemindProcessTest, TheNotificationsActionStartsVanto)
{
    bus.start(QStringLiteral("default"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("INVOCATION_ID"));
    // The Vanto it starts reports its login window and ends.
    env.insert(QStringLiteral("VANTO_PROBE"), QStringLiteral("login"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ASSERT_EQ(remind("2026-12-16 20:00:00", {QStringLiteral("--database"), file}, env), 0)
        << lastErrors.toStdString();
    EXPECT_EQ(bus.notifications().size(), 1);
    QFile out(elsewhere.filePath(QStringLiteral("out.txt")));
    QString said;
    for (QDeadlineTimer wait(30000); !wait.hasExpired() && !said.contains("probe frmLogin");
         QThread::msleep(100)) {
        if (out.open(QIODevice::ReadOnly)) {
            said = QString::fromUtf8(out.readAll());
            out.close();
        }
    }
    EXPECT_TRUE(said.contains("probe frmLogin")) << said.toStdString();
}

TEST_F(RemindProcessTest, RunAsAServiceItStartsVantoInAUnitOfItsOwn)
{
    bus.start(QStringLiteral("open"));
    // A systemd-run of the test's own records what it was asked to start.
    QDir(elsewhere.path()).mkdir(QStringLiteral("bin"));
    const QString fake = elsewhere.filePath(QStringLiteral("bin/systemd-run"));
    const QString asked = elsewhere.filePath(QStringLiteral("asked.txt"));
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(asked).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
               elsewhere.filePath(QStringLiteral("bin")) + QLatin1Char(':') + env.value("PATH"));
    env.insert(QStringLiteral("INVOCATION_ID"), QStringLiteral("0123456789abcdef"));
    ASSERT_EQ(remind("2026-12-16 20:00:00", {QStringLiteral("--database"), file}, env), 0)
        << lastErrors.toStdString();
    QFile args(asked);
    for (QDeadlineTimer wait(10000); !wait.hasExpired() && !args.exists(); QThread::msleep(50)) {
    }
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"--user", "--collect", "--quiet", "--no-block", "--",
                           QFileInfo(VANTO_PROGRAM).canonicalFilePath(), "--database", file}));
}

} // namespace
