/*
 * Drives the send dialog as a household would, by clicking its buttons, against a local FTP server
 * that can be stopped, given other accounts or told to misbehave. The settings are written to
 * vanto.ini first, then the dialog packs the database, connects and transfers the archive. The
 * tests read the outcome from the progress bar, the label, the recorded prompts, the log file and
 * what the server received. Progress values and prompts are fixture state, so a test that loops
 * over cases has to clear them between rounds.
 */
#include "upload/frmDialogUpload.h"
#include "ArchiveTools.h"
#include "Controls.h"
#include "LocalFtpServer.h"
#include "MarkedTranslation.h"
#include "SurveyFixture.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace vanto;

namespace {

const QString User = QStringLiteral("vanto");
const QString Password = QStringLiteral("demo-upload");
const QString ArchivePassword = QStringLiteral("demo-archive");
const QString Archive = QStringLiteral("Grp_12_5.zip"); // household 12 on the 5th

// The part shared by the connection failures. The dialog is expected to add a line break and one
// sentence with the reason.
const QString FailureText =
    QStringLiteral("The connection to VANTO! server can not be established.\r\n"
                   "You can Skip sending data now and exit the program.\r\n"
                   "We will contact you soon and let you know what to do next.");

// Adds to the survey fixture a fixed household and date, a vanto.ini writer, a database large
// enough to watch being sent, and a send() that blocks until the attempt is over.
class FrmDialogUploadTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        household().CurrentGroupId = 12;
        // Household 12 and the 5th of the month give the archive name Grp_12_5.zip. The fixed time
        // also makes the log's heading predictable, as 2027-03-05T21:00:00.
        Clock::set(QDateTime(QDate(2027, 3, 5), QTime(21, 0)));
    }

    // Replaces the whole file on each call. An empty password or archive password leaves its key
    // out altogether, which is how a missing setting is staged.
    void writeSettings(int port, const QString &password = Password,
                       const QString &archivePassword = ArchivePassword)
    {
        QFile ini(dir.filePath(QStringLiteral("vanto.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString text =
            QStringLiteral("[Upload]\nHost=127.0.0.1\nPort=%1\nUser=%2\n").arg(port).arg(User);
        if (!password.isEmpty())
            text += QStringLiteral("Password=%1\n").arg(password);
        if (!archivePassword.isEmpty())
            text += QStringLiteral("ArchivePassword=%1\n").arg(archivePassword);
        // The text reaches the disk when the file object closes at the end of this function, so
        // the dialog can read it as soon as the helper returns.
        ini.write(text.toUtf8());
    }

    // Enough rows of varied text that the transfer reports its bytes on the
    // way, not only at the end.
    void growDatabase()
    {
        Transaction tx(db->ConnectionVanto());
        // The fixed seed gives the same text on every run. Random letters compress poorly: 4000
        // rows of 300 letters are 1.2 million characters, and at nearly 5 bits per letter some 700
        // KB remain to be sent.
        QRandomGenerator rng(7);
        for (int i = 1; i <= 4000; ++i) {
            QString text;
            for (int k = 0; k < 300; ++k)
                text += QChar(u'a' + rng.bounded(26));
            db->Execute(QStringLiteral("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, "
                                       "Event_Sequence, Description) VALUES (12, 1, ?, 1, ?)"),
                        {i, text});
        }
        tx.commit();
    }

    // Clicks Send Data and waits until the attempt has ended; the progress
    // bar's values on the way are in progress.
    bool send(frmDialogUpload &d)
    {
        // The spy has to exist before the click, because an attempt can end while the click is
        // still being handled and its signal would then be missed.
        QSignalSpy ended(&d, &frmDialogUpload::attemptEnded);
        // Values are appended to whatever progress already holds. The connection lasts as long as
        // the dialog, so a second send() on the same dialog records each change twice.
        QObject::connect(d.UploadProgBar, &QProgressBar::valueChanged, &d,
                         [this](int v) { progress.append(v); });
        findControl<QPushButton>(&d, "CommandSend")->click();
        // wait() looks for a further signal, so it is called only when none has arrived yet.
        // Otherwise an attempt that ended at once would cost the full 60 seconds and count as a
        // failure.
        if (ended.isEmpty() && !ended.wait(60000)) {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns bool, so the failure is recorded and the return written out.
            ADD_FAILURE() << "the attempt did not end";
            return false;
        }
        return ended.first().first().toBool();
    }

    QString logText() const
    {
        QFile f(dir.filePath(QStringLiteral("log.txt")));
        // A log that cannot be opened reads as empty, so a check for expected text fails on its
        // own terms.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QString label(const frmDialogUpload &d)
    {
        return findControl<QLabel>(&d, "LabelProgress")->text();
    }

    QList<int> progress;
};

} // namespace

TEST_F(FrmDialogUploadTest, ControlsAndTexts)
{
    frmDialogUpload d;
    EXPECT_EQ(d.windowTitle(), "Send Data");
    EXPECT_EQ(findControl<QLabel>(&d, "lblDescription")->text(),
              "Please connect to the internet.   When the connection is ready, click on [Send "
              "Data].");
    QPushButton *send = findControl<QPushButton>(&d, "CommandSend");
    EXPECT_EQ(send->text(), "Send Data");
    EXPECT_TRUE(send->isDefault());
    EXPECT_EQ(findControl<QPushButton>(&d, "CommandCancel")->text(), "Skip");
    QProgressBar *bar = findControl<QProgressBar>(&d, "UploadProgBar");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_TRUE(d.OpenInternetLayer());
}

TEST_F(FrmDialogUploadTest, EveryShownTextGoesThroughTheTranslation)
{
    // Has to be in place before the dialog is constructed, since the dialog sets its texts while
    // it is being built.
    MarkedTranslation marked;
    frmDialogUpload d;
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // texts that were missed.
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&d), QStringList());
}

TEST_F(FrmDialogUploadTest, SendsTheWholeArchiveWithProgressAndSaysSo)
{
    growDatabase();
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    frmDialogUpload d;
    d.show();
    const QString pictures = qEnvironmentVariable("VANTO_SCREENSHOT_DIR");
    bool pictured = false;
    if (!pictures.isEmpty())
        QDir().mkpath(pictures);
    // Takes one picture, at the first value strictly between 50 and 75, when the transfer is under
    // way. Without the environment variable nothing is saved.
    QObject::connect(d.UploadProgBar, &QProgressBar::valueChanged, &d, [&](int v) {
        if (!pictures.isEmpty() && !pictured && v > 50 && v < 75) {
            pictured = d.grab().save(QDir(pictures).filePath("send-data-progress.png"));
        }
    });

    ASSERT_TRUE(send(d));

    EXPECT_EQ(d.result(), QDialog::Accepted) << "the dialog closes";
    EXPECT_EQ(label(d), "File transfered successfully!");
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    // Sorted values mean that the bar did not move backwards at any point. Equal neighbours would
    // be accepted.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (int step : {25, 50, 75})
        EXPECT_TRUE(progress.contains(step)) << step;
    // The bar reaches 50 once connected and stands at 75 later, so a value in between, such as 60,
    // can come only from bytes reported during the transfer. This is why the database was enlarged
    // first.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](int v) {
        return v > 50 && v < 75;
    })) << "the bar moves with the bytes sent";

    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "VANTO! Send Data");
    EXPECT_EQ(prompts.shown()[0].text,
              "Data were sent successfully. You can exit the program now.");
    EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Information);

    // The archive stays beside the database and the server holds all of it.
    QFile archive(dir.filePath(Archive));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    // Compares the bytes themselves, so a file of the right length with wrong content fails too.
    EXPECT_EQ(server.received(Archive), archive.readAll());
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(SevenZip::extract(QDir(server.root).filePath(Archive), ArchivePassword, out));
    EXPECT_EQ(scalarIn(QDir(out).filePath(QStringLiteral("vanto.mdb")),
                       QStringLiteral("SELECT COUNT(*) FROM Schedule"))
                  .toInt(),
              4000);
}

TEST_F(FrmDialogUploadTest, EachFailureGivesTheConnectionMessageAndKeepsTheDialogOpen)
{
    struct Case
    {
        const char *name;
        QList<LocalFtpServer::Account> accounts;
        FtpFaults faults;
        bool serverDown;
        QString password;
        // The exact value at which the bar must stop, or -1 where it depends on how many bytes
        // were reported before the failure.
        int progress;
        QString label;
        QString cause;
        // A piece of text that the log must contain. It differs from case to case, which matters
        // because the cases write to the same log.
        QString logged;
    };
    const QString preparing = QStringLiteral("Prepare to send data. Please wait ...");
    const QString connected = QStringLiteral("Connected to survey administrative server.");
    // The rows follow the attempt forward. A stopped server or a refused login leaves the bar at
    // 25 with the preparing label. The restricted account logs in, so it gets to 50 before the
    // file is refused with 550. The last two fail once data is flowing.
    const Case cases[] = {
        {"server down",
         {{User, Password}},
         {},
         true,
         Password,
         25,
         preparing,
         "Reason: the server could not be reached.",
         "Not sent: the server could not be reached"},
        {"wrong password",
         {{User, Password}},
         {},
         false,
         QStringLiteral("typo"),
         25,
         preparing,
         "Reason: the server refused the account.",
         "Login refused: 530"},
        {"upload refused",
         {{User, Password, QStringLiteral("elr")}},
         {},
         false,
         Password,
         50,
         connected,
         "Reason: the server refused the account.",
         "Transfer not taken: 550"},
        {"server keeps half",
         {{User, Password}},
         FtpFaults::half(),
         false,
         Password,
         -1,
         connected,
         "Reason: the server kept a different size.",
         "Size check: the server holds "},
        {"server stops mid-file",
         {{User, Password}},
         FtpFaults::stopAfter(8192),
         false,
         Password,
         -1,
         connected,
         "Reason: the transfer was cut off.",
         "Not sent: the transfer was cut off"},
    };
    // Done once for all the cases. The archive must be far larger than 8192 bytes, or the server
    // told to stop after that many would have the whole file before it stopped.
    growDatabase();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists belong to the fixture and outlive the round. Without clearing the prompts,
        // the second case would find two messages where one is expected.
        progress.clear();
        prompts.clear();
        LocalFtpServer server(c.accounts, c.faults);
        // The server is started first and then stopped, so the settings name a port that was free
        // a moment ago and where nothing listens now.
        if (c.serverDown)
            server.stop();
        writeSettings(server.port, c.password);
        frmDialogUpload d;
        d.show();

        EXPECT_FALSE(send(d));

        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, FailureText + "\r\n" + c.cause);
        const QString log = logText();
        EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
        // The log still holds the earlier cases, so this also searches their lines for the current
        // password.
        EXPECT_FALSE(log.contains(c.password));
        EXPECT_FALSE(log.contains(ArchivePassword));
        EXPECT_EQ(prompts.shown()[0].title, "VANTO! Send Data");
        EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Warning);
        // With -1 the check is only that the bar did not reach 100, which would have told the
        // household that the data had arrived.
        if (c.progress >= 0)
            EXPECT_EQ(d.UploadProgBar->value(), c.progress);
        else
            EXPECT_LT(d.UploadProgBar->value(), 100);
        EXPECT_EQ(label(d), c.label);
        EXPECT_TRUE(d.isVisible()) << "stays open for another try";
        // An enabled button and a cleared sending state are what make another click start a new
        // attempt.
        EXPECT_TRUE(d.CommandSend->isEnabled());
        EXPECT_FALSE(d.isSending());
    }
}

TEST_F(FrmDialogUploadTest, AnArchiveThatCannotBeWrittenIsSaidAndNothingIsSent)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    // A folder in the archive's place: the finished archive cannot be put there.
    ASSERT_TRUE(QDir(dir.path()).mkdir(Archive));
    frmDialogUpload d;
    d.show();
    EXPECT_FALSE(send(d));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith("The data could not be packed for sending."));
    // Still at the start: packing comes before the first step to 25, and the connection count
    // below shows that the server was not contacted either.
    EXPECT_EQ(d.UploadProgBar->value(), 0);
    EXPECT_EQ(label(d), "Prepare to send data. Please wait ...");
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 0);
    EXPECT_TRUE(d.isVisible());
    // The searched name begins with a dot, so the listing has to include hidden entries or the
    // check would pass without seeing a leftover.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.filter(QStringLiteral(".vanto-send")), QStringList()) << "no work files left";
}

TEST_F(FrmDialogUploadTest, ASecondSendAfterAFailureConnectsAgain)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port, QStringLiteral("typo"));
    frmDialogUpload d;
    d.show();
    EXPECT_FALSE(send(d));
    // The staff fix the password; the household clicks Send Data again.
    writeSettings(server.port);
    EXPECT_TRUE(send(d));
    // Two connections but one stored file: the first attempt got as far as the login and sent
    // nothing.
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 2);
    EXPECT_EQ(server.count(QStringLiteral("STORED ") + Archive), 1);
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[1].text,
              "Data were sent successfully. You can exit the program now.");
    // Both attempts stay in the log, in order.
    const QString log = logText();
    // The clock is fixed, so both attempts carry the same heading and the text is expected twice.
    EXPECT_EQ(log.count(QStringLiteral("Send data 2027-03-05T21:00:00: ") + Archive), 2);
    EXPECT_LT(log.indexOf(QStringLiteral("Login refused: 530")),
              log.indexOf(QStringLiteral("Login accepted: 230")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Sent: the server holds all of ") + Archive + "\n"))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("typo")));
}

TEST_F(FrmDialogUploadTest, AMissingSettingIsNamedAndNothingIsPackedOrSent)
{
    struct Case
    {
        QString password;
        QString archivePassword;
        const char *named;
    };
    const Case cases[] = {
        {QString(), ArchivePassword, "Upload/Password"},
        {Password, QString(), "Upload/ArchivePassword"},
    };
    for (const Case &c : cases) {
        prompts.clear();
        // No server is started. The port is just a valid number, because the attempt has to end at
        // the missing setting before any connection.
        writeSettings(21, c.password, c.archivePassword);
        frmDialogUpload d;
        EXPECT_FALSE(send(d));
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.lastText().contains(QLatin1String(c.named)))
            << prompts.lastText().toStdString();
        EXPECT_TRUE(prompts.lastText().contains(dir.filePath(QStringLiteral("vanto.ini"))));
        // The archive would lie in this folder, so its absence shows that the settings are checked
        // before packing.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(Archive)));
    }
}

TEST_F(FrmDialogUploadTest, SecretsReachNoMessage)
{
    LocalFtpServer server({{User, Password}});
    // A distinctive word inside the password lets the search below catch a message that quotes
    // only part of it.
    writeSettings(server.port, QStringLiteral("wrong-Secret"));
    frmDialogUpload d;
    send(d);
    for (const auto &shown : prompts.shown()) {
        EXPECT_FALSE(shown.text.contains(QLatin1String("Secret")));
        EXPECT_FALSE(shown.text.contains(ArchivePassword));
    }
}

TEST_F(FrmDialogUploadTest, SkipClosesWithoutTransferOrMessage)
{
    LocalFtpServer server({{User, Password}});
    writeSettings(server.port);
    frmDialogUpload d;
    d.show();
    findControl<QPushButton>(&d, "CommandCancel")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // A new dialog's result is already Rejected, so it is the visibility that proves the click
    // closed it.
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(Archive)));
}

TEST_F(FrmDialogUploadTest, SkipWhileSendingStopsTheTransferQuietly)
{
    growDatabase();
    // A server that never answers: the attempt hangs in the connection.
    QTcpServer silent;
    // Port 0 lets the system pick a free one. The system accepts the connection on the listener's
    // behalf, but no FTP greeting follows, so the attempt stays pending.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    writeSettings(silent.serverPort());
    frmDialogUpload d;
    d.show();
    QSignalSpy packed(d.UploadProgBar, &QProgressBar::valueChanged);
    // Clicked directly, because send() would wait for an end that is not coming. The click returns
    // with the attempt still running.
    d.CommandSend->click();
    ASSERT_TRUE(d.isSending());
    // Runs the event loop for a moment so that the attempt can get going before it is cancelled.
    QTest::qWait(300);
    findControl<QPushButton>(&d, "CommandCancel")->click();
    // Checked straight after the click with no waiting in between, so Skip must have ended the
    // sending state by the time it returns.
    EXPECT_FALSE(d.isSending());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Gives late signals from the stopped attempt a chance to arrive. One that still raised a
    // failure message would be caught by the next check.
    QTest::qWait(100);
    EXPECT_TRUE(prompts.shown().isEmpty());
}
