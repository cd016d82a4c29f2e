/*
 * Runs sending without asking end to end: the wiring reacts to a finalized day, a login or File /
 * Exit, the archive goes to a local FTP server, and the calendar's status line tells the outcome.
 * Tests call the hook or menu action, then wait for sendEnded in the event loop, or let exit do
 * the waiting. What did not arrive is remembered by a marker file, which carries it over to new
 * wiring objects. Clock and locale are fixed, so archive name, log lines and status text can be
 * compared exactly.
 */
#include "ArchiveTools.h"
#include "Controls.h"
#include "LocalFtpServer.h"
#include "SurveyFixture.h"

#include "app/AutoSendWiring.h"
#include "schedule/HouseholdContext.h"
#include "upload/AutoSend.h"
#include "util/Clock.h"
#include "weekly/CalendarSeams.h"
#include "weekly/frmMain.h"
#include "windowkit/ProgramEnd.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace vanto;

namespace {

const QString User = QStringLiteral("vanto");
const QString Password = QStringLiteral("demo-upload");
const QString ArchivePassword = QStringLiteral("demo-archive");
const QString Archive = QStringLiteral("Grp_12_5.zip"); // household 12 on the 5th

// Household 12 at 6:40 PM on Friday 5 March 2027, with the program's wiring
// for sending without asking and a weekly calendar that shows its line.
class AutoSendTest : public SurveyFixture
{
protected:
    // The base comes first, as it makes the survey file and opens the database. The wiring must
    // exist before the calendar can be shown its line.
    void SetUp() override
    {
        SurveyFixture::SetUp();
        household().CurrentGroupId = 12;
        household().CurrentPersonId = 1;
        Clock::set(QDateTime(QDate(2027, 3, 5), QTime(18, 40)));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Records the exit status instead of ending the test program.
        setProgramEndHandler([this](int status) { ended.append(status); });
        wiring.emplace();
        calendar = std::make_unique<frmMain>();
        wiring->showIn(*calendar);
    }

    // Calendar and wiring go in reverse order of their making, and before the base drops the
    // database object.
    void TearDown() override
    {
        calendar.reset();
        wiring.reset();
        QLocale::setDefault(locale);
        SurveyFixture::TearDown();
    }

    // Tests call this after SetUp has made the wiring, so they rely on the settings being read
    // when a send is due, not when the wiring is made.
    void writeSettings(int port, bool autoSend = true)
    {
        QFile ini(dir.filePath(QStringLiteral("vanto.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The first arg() fills %1 with the port; the second fills %2 to %5 in one pass, so a
        // percent sign in a value is not taken for a placeholder.
        ini.write(QStringLiteral("[Upload]\nHost=127.0.0.1\nPort=%1\nUser=%2\nPassword=%3\n"
                                 "ArchivePassword=%4\nAutoSend=%5\n")
                      .arg(port)
                      .arg(User, Password, ArchivePassword, autoSend ? "true" : "false")
                      .toUtf8());
    }

    AutoSend &autoSend() { return wiring->autoSend(); }

    // Waits for the next send to end; its outcome, or nothing in time.
    std::optional<bool> nextSendEnds(int timeoutMs = 60000)
    {
        // The spy sees only what is emitted from here on, so call this right after the trigger,
        // before the event loop runs. The signal's first argument tells whether the data arrived.
        QSignalSpy ended(&autoSend(), &AutoSend::sendEnded);
        if (!ended.wait(timeoutMs))
            return std::nullopt;
        return ended.first().first().toBool();
    }

    QString statusLine() const
    {
        return findControl<QLabel>(calendar.get(), "LabelSendStatus")->text();
    }

    QString logText() const
    {
        QFile f(dir.filePath(QStringLiteral("log.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The marker is kept per household, hence the 12.
    bool unsentMarker() const { return QFileInfo::exists(AutoSend::pendingMarkerPath(path, 12)); }

    static int visibleDialogs()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += (qobject_cast<QDialog *>(w) && w->isVisible()) ? 1 : 0;
        return n;
    }

    // Made with the fixture, before SetUp changes the default, so it holds the locale to put back.
    const QLocale locale;
    // Optional, so that a test can destroy and remake it as a restart of the program would.
    std::optional<AutoSendWiring> wiring;
    std::unique_ptr<frmMain> calendar;
    QList<int> ended;
};

} // namespace

TEST_F(AutoSendTest, AFinalizedDayArrivesWithNoWindowAndTheCalendarSaysSo)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    calendar->show();
    EXPECT_TRUE(calendar->statusBar()->isHidden()) << "nothing told yet";

    // Calls the hook directly, in place of finalizing a day in its window.
    finalize::finalizeSeams().dayFinalized();
    const auto sent = nextSendEnds();
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(*sent);

    EXPECT_EQ(visibleDialogs(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty()) << "no box either";
    EXPECT_EQ(statusLine(), "Sent to the survey office at 6:40 PM");
    EXPECT_TRUE(calendar->statusBar()->isVisible());
    EXPECT_FALSE(unsentMarker());

    // What Send data would have sent: the household's archive, beside the
    // survey file and whole on the server, and the same lines in log.txt.
    QFile archive(dir.filePath(Archive));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(server.received(Archive), archive.readAll());
    const QString out = dir.filePath(QStringLiteral("out"));
    // Unpacks the copy in the server's folder, not the local one, so this checks what was really
    // received.
    ASSERT_TRUE(SevenZip::extract(QDir(server.root).filePath(Archive), ArchivePassword, out));
    // The fixture's file also has household 13, which would show up in this list if it had been
    // sent along.
    EXPECT_EQ(scalarIn(QDir(out).filePath(QStringLiteral("vanto.mdb")),
                       QStringLiteral("SELECT group_concat(Group_ID) FROM Groups"))
                  .toString(),
              "12")
        << "only the logged-in household";
    const QString log = logText();
    EXPECT_TRUE(log.contains("Send data 2027-03-05T18:40:00: " + Archive)) << log.toStdString();
    EXPECT_TRUE(log.contains("Sent: the server holds all of " + Archive)) << log.toStdString();
    EXPECT_FALSE(log.contains(Password)) << "no password in the log";
}

TEST_F(AutoSendTest, OffByDefaultNothingGoes)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port, false);
    finalize::finalizeSeams().dayFinalized();
    wiring->householdLoggedIn();
    // Half a second in the event loop gives a send time to end. One that started but hung would
    // not show here, so the state and the connection count are checked too.
    EXPECT_FALSE(nextSendEnds(500).has_value());
    EXPECT_FALSE(autoSend().isSending());
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 0);
    EXPECT_TRUE(calendar->statusBar()->isHidden());
}

TEST_F(AutoSendTest, AFailureIsToldAndSentAgainAtTheNextStart)
{
    // Nothing listens on this port, so the connection fails and the server counts as not reached.
    writeSettings(LocalFtpServer::closedPort());
    finalize::finalizeSeams().dayFinalized();
    const auto first = nextSendEnds();
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(*first);
    EXPECT_EQ(statusLine(), "Not sent: the server could not be reached; Vanto will try again");
    EXPECT_TRUE(unsentMarker());
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The program ends and starts again; the server is there now.
    calendar.reset();
    // Only what is on disk outlives this: the marker file tells the new wiring that data is
    // unsent.
    wiring.reset();
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    wiring.emplace();
    calendar = std::make_unique<frmMain>();
    wiring->showIn(*calendar);
    // A login is the start trigger; it sends here because the marker was found.
    wiring->householdLoggedIn();
    const auto retried = nextSendEnds();
    ASSERT_TRUE(retried.has_value());
    EXPECT_TRUE(*retried);
    EXPECT_FALSE(server.received(Archive).isEmpty());
    EXPECT_EQ(statusLine(), "Sent to the survey office at 6:40 PM");
    EXPECT_FALSE(unsentMarker());

    // Nothing unsent: the next login sends nothing.
    wiring->householdLoggedIn();
    EXPECT_FALSE(nextSendEnds(500).has_value());
    // The one connection is the retry: the first attempt went to the closed port, and the second
    // login made none.
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 1);
}

// A server that takes the connection and never answers: the send hangs in
// the connection until it is stopped.
TEST_F(AutoSendTest, OneSendAtATimeTheWindowPaintsAndExitWaitsABoundedTime)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    // Takes each connection and leaves it open without a greeting, so the client is kept waiting
    // for a reply.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (silent.hasPendingConnections()) {
            silent.nextPendingConnection();
            ++connections;
        }
    });
    writeSettings(silent.serverPort());
    calendar->show();

    finalize::finalizeSeams().dayFinalized();
    // Waits in the event loop, which the server needs to report the connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connections == 1; }, 10000));
    EXPECT_TRUE(autoSend().isSending());
    EXPECT_EQ(statusLine(), "Sending to the survey office ...");
    // Two more days finalized while it runs.
    finalize::finalizeSeams().dayFinalized();
    // Both must be held back while the first send hangs, so the connection count below stays at 1.
    finalize::finalizeSeams().dayFinalized();
    // The calendar paints meanwhile: the event loop is never held up.
    int paints = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        calendar->repaint();
        ++paints;
    });
    // A tick every 20 ms gives about 20 repaints in the 400 ms below; asking for 5 leaves room for
    // a slow machine.
    ticks.start(20);
    QTest::qWait(400);
    EXPECT_GE(paints, 5);
    EXPECT_TRUE(autoSend().isSending());
    EXPECT_EQ(connections, 1) << "no second send alongside";

    // File / Exit: the send under way has a few seconds, then stops; the
    // household's data stays marked as unsent for the next start.
    prompts.answer(MsgAnswer::Yes);
    QElapsedTimer clock;
    clock.start();
    // Returns only when the exit is done, so the clock measures how long the household waits.
    calendar->MenuExit->trigger();
    const qint64 waited = clock.elapsed();
    EXPECT_EQ(ended, QList<int>({0}));
    // The lower bound shows that the send got its time, with 100 ms of slack for timers. The upper
    // one allows 5 seconds more for stopping it.
    EXPECT_GE(waited, AutoSend::ExitWait.count() - 100);
    EXPECT_LT(waited, AutoSend::ExitWait.count() + 5000);
    EXPECT_FALSE(autoSend().isSending());
    EXPECT_TRUE(statusLine().isEmpty()) << "no longer sending";
    // The send asked for by the two later finalizes must not start once the exit has stopped the
    // first.
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(unsentMarker());
    EXPECT_TRUE(logText().contains("Not sent: stopped by the household"));
    // SQLite answers with the single row "ok" when it finds no damage, here after a send was
    // broken off.
    EXPECT_EQ(scalar("PRAGMA quick_check").toString(), "ok") << "the survey file is whole";
}

TEST_F(AutoSendTest, ExitSendsAndEndsOnceItArrived)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    // Answers the question that exit asks. If no box came up, the fixture's guard would fail the
    // test for an unused answer.
    prompts.answer(MsgAnswer::Yes);
    calendar->show();
    calendar->MenuExit->trigger();
    EXPECT_EQ(ended, QList<int>({0}));
    // Checked with no wait after the trigger, so the exit itself must have held on until the
    // archive was there.
    EXPECT_FALSE(server.received(Archive).isEmpty()) << "sent before the end";
    EXPECT_FALSE(unsentMarker());
}
