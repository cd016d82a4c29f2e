/*
 * Clicks the send button of the upload dialog and follows the attempt through to a vsftpd server
 * that speaks TLS. SetUp() fixes the household and the clock, which makes the archive name and the
 * first log line predictable. A test then starts the server, writes vanto.ini with its port, and
 * only after that calls send(), which opens the dialog and waits for the attempt to end. The
 * outcome is checked from several sides: the prompt shown, the stored archive, the program's
 * log.txt and the server's own log.
 */
#include "LocalFtpServer.h"
#include "SurveyFixture.h"
#include "VsftpdServer.h"
#include "schedule/HouseholdContext.h"
#include "upload/frmDialogUpload.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace vanto;

namespace {

const QString Archive = QStringLiteral("Grp_12_5.zip"); // household 12 on the 5th
const QString Anonymous = QStringLiteral("anonymous");
// vsftpd takes any password for the anonymous account; it must still reach
// neither the log nor a message.
const QString Password = QStringLiteral("Upl0ad-Secret");
const QString ArchivePassword = QStringLiteral("Arch1ve-Secret");

// The text is compared exactly, including its line endings. The cause line follows directly after
// the last line break.
const QString ConnectionMessage =
    QStringLiteral("The connection to VANTO! server can not be established.\r\n"
                   "You can Skip sending data now and exit the program.\r\n"
                   "We will contact you soon and let you know what to do next.\r\n");

// Send Data from the window, over FTPS to Debian's vsftpd, with the
// survey's own certificate authority given through [Upload] CaFile.
class FtpsSendTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        // Household 12 and the 5th of the month give Grp_12_5.zip, and the fixed time gives the
        // 2027-03-05T21:00:00 in the log.
        household().CurrentGroupId = 12;
        Clock::set(QDateTime(QDate(2027, 3, 5), QTime(21, 0)));
        ASSERT_TRUE(authority.ok);
    }

    // Replaces the whole file, so no key of an earlier case survives. An assertion that fails in
    // here leaves this helper only; the calling test carries on.
    void writeSettings(int port, const QString &user, const QString &caFile)
    {
        QFile ini(dir.filePath(QStringLiteral("vanto.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The port fills %1 first. The three texts then go in with a single call, so a percent
        // sign followed by a digit inside one of them would not be taken for a marker.
        QString text = QStringLiteral("[Upload]\nHost=127.0.0.1\nPort=%1\nUser=%2\nPassword=%3\n"
                                      "ArchivePassword=%4\nTls=true\n")
                           .arg(port)
                           .arg(user, Password, ArchivePassword);
        // An empty path leaves the key out altogether, which is how a case asks for the system's
        // certificates only.
        if (!caFile.isEmpty())
            text += QStringLiteral("CaFile=%1\n").arg(caFile);
        ini.write(text.toUtf8());
    }

    bool send()
    {
        frmDialogUpload d;
        d.show();
        // The spy must exist before the click, as the attempt may already end while the click is
        // being handled.
        QSignalSpy ended(&d, &frmDialogUpload::attemptEnded);
        d.CommandSend->click();
        // wait() only notices signals emitted after it starts, so an attempt that has already
        // ended is looked for first. While waiting it runs the event loop, which the dialog needs
        // to make progress.
        if (ended.isEmpty() && !ended.wait(60000)) {
            ADD_FAILURE() << "the attempt did not end";
            return false;
        }
        // The first argument of the first emission tells whether the attempt succeeded.
        return ended.first().first().toBool();
    }

    QString logText() const
    {
        QFile f(dir.filePath(QStringLiteral("log.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QByteArray archive() const
    {
        QFile f(dir.filePath(Archive));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestAuthority authority;
};

} // namespace

TEST_F(FtpsSendTest, TheArchiveArrivesByteForByteOverTlsAndTheLogSaysHow)
{
    VsftpdServer server(authority.serverCert, authority.serverKey);
    ASSERT_TRUE(server.listening);
    writeSettings(server.port, Anonymous, authority.caFile);

    ASSERT_TRUE(send()) << prompts.lastText().toStdString() << logText().toStdString();

    EXPECT_EQ(prompts.lastText(), "Data were sent successfully. You can exit the program now.");
    // archive() gives an empty array for a missing file, so this keeps the next comparison from
    // passing on two empty arrays.
    ASSERT_FALSE(archive().isEmpty());
    EXPECT_EQ(server.received(Archive), archive());
    // AUTH TLS, not libcurl's default AUTH SSL; the data went encrypted.
    const QString serverLog = server.log();
    EXPECT_TRUE(serverLog.contains(QLatin1String("\"AUTH TLS\""))) << serverLog.toStdString();
    EXPECT_FALSE(serverLog.contains(QLatin1String("\"AUTH SSL\"")));
    // PROT P is the FTP command that asks for an encrypted data channel; AUTH TLS by itself covers
    // the control connection.
    EXPECT_TRUE(serverLog.contains(QLatin1String("\"PROT P\"")));

    const QString log = logText();
    const QString size = QString::number(archive().size());
    // Each step has to be present, but their order is not checked. Where %1 stands twice, one
    // arg() call fills both places, so the sent and total sizes must be the same number.
    for (const QString &step : {
             QStringLiteral("Send data 2027-03-05T21:00:00: Grp_12_5.zip"),
             QStringLiteral("Connecting to 127.0.0.1 port %1 (FTPS with AUTH TLS, passive)")
                 .arg(server.port),
             QStringLiteral("Connected: 220 (vsFTPd 3.0.3)"),
             QStringLiteral("AUTH TLS accepted: 234"),
             QStringLiteral("TLS established: TLSv1.2"),
             QStringLiteral("Login accepted: 230"),
             QStringLiteral("Sending Grp_12_5.zip: %1 bytes").arg(size),
             QStringLiteral("Sent %1 of %1 bytes").arg(size),
             QStringLiteral("Size check: the server holds %1 of %1 bytes\n").arg(size),
             QStringLiteral("Sent: the server holds all of Grp_12_5.zip"),
         })
        EXPECT_TRUE(log.contains(step)) << step.toStdString() << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(Password));
    EXPECT_FALSE(log.contains(ArchivePassword));
}

// Each failure shows the connection message with its own cause line under
// it, and adds its steps and the cause to log.txt.
TEST_F(FtpsSendTest, EachFailureNamesItsCauseAndIsLogged)
{
    VsftpdServer server(authority.serverCert, authority.serverKey);
    ASSERT_TRUE(server.listening);
    // This authority did not sign the server's certificate, so naming its file must not make the
    // server acceptable.
    TestAuthority stranger(QStringLiteral("Some Other CA"));
    ASSERT_TRUE(stranger.ok);
    struct Case
    {
        const char *name;
        int port;
        QString user;
        QString caFile;
        QString cause;
        QStringList logged;
    };
    // The first two cases reach the same cause by different routes: a wrong authority file and
    // none at all. The third passes the certificate check and fails at the account, and the last
    // never reaches a server.
    const Case cases[] = {
        {"certificate of an authority not given",
         server.port,
         Anonymous,
         stranger.caFile,
         "Reason: the server's certificate could not be checked.",
         {"AUTH TLS accepted: 234", "Failed: libcurl 60 (",
          "Not sent: the server's certificate could not be checked"}},
        {"certificate of an authority the system does not know",
         server.port,
         Anonymous,
         QString(),
         "Reason: the server's certificate could not be checked.",
         {"Failed: libcurl 60 (", "Not sent: the server's certificate could not be checked"}},
        {"login refused",
         server.port,
         QStringLiteral("vanto"),
         authority.caFile,
         "Reason: the server refused the account.",
         {"TLS established: ", "Login refused: 530", "Failed: libcurl 67 (",
          "Not sent: the server refused the account"}},
        {"no server",
         LocalFtpServer::closedPort(),
         Anonymous,
         authority.caFile,
         "Reason: the server could not be reached.",
         {"Failed: libcurl 7 (", "Not sent: the server could not be reached"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Log and prompts are emptied for each case, so the checks on the log's first line and on
        // a single prompt concern this attempt alone.
        QFile::remove(dir.filePath(QStringLiteral("log.txt")));
        prompts.clear();
        writeSettings(c.port, c.user, c.caFile);

        EXPECT_FALSE(send());

        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), ConnectionMessage + c.cause);
        const QString log = logText();
        EXPECT_TRUE(log.startsWith("Send data 2027-03-05T21:00:00: Grp_12_5.zip\n"))
            << log.toStdString();
        for (const QString &step : c.logged)
            EXPECT_TRUE(log.contains(step)) << step.toStdString() << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(Password));
        EXPECT_FALSE(log.contains(ArchivePassword));
        EXPECT_FALSE(prompts.lastText().contains(Password));
    }
    EXPECT_TRUE(server.received(Archive).isEmpty());
    // The refused account does get as far as a login over a checked connection, but it is turned
    // down, so it leaves no OK LOGIN either.
    EXPECT_FALSE(server.log().contains(QLatin1String("OK LOGIN")))
        << "no login over a connection whose certificate was not checked";
}
