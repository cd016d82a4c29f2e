/*
 * Drives FtpUpload against a real FTP server process on this machine and compares what the client
 * reports with what the server stored and logged. A test builds its settings with target(), writes
 * a source file with makeFile() and then uploads it, or only connects. Some tests call connect()
 * first, while others go straight to upload(), which then has to open the connection itself. The
 * server's log is the second witness: its CONNECT and LOGIN lines show how often the client really
 * connected and logged in.
 */
#include "upload/FtpUpload.h"
#include "LocalFtpServer.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using vanto::FtpTarget;
using vanto::FtpUpload;

namespace {

const QString User = QStringLiteral("vanto");
const QString Password = QStringLiteral("demo-upload");

class FtpUploadTest : public ::testing::Test
{
protected:
    // A failed assertion here makes googletest skip the test body, so no transfer runs without the
    // network layer.
    void SetUp() override { ASSERT_TRUE(vanto::openInternetLayer()); }

    // The defaults describe a login that works in active mode, so a test states only what it
    // changes. The 10 second limits keep a silent server from holding up the run.
    FtpTarget target(int port, const QString &password = Password, bool passive = false) const
    {
        FtpTarget t;
        t.host = QStringLiteral("127.0.0.1");
        t.port = port;
        t.user = User;
        t.password = password;
        t.passive = passive;
        t.connectTimeoutSeconds = 10;
        t.stallSeconds = 10;
        return t;
    }

    // A file of random bytes, as incompressible as an archive.
    QString makeFile(const QString &name, qint64 size)
    {
        // The zero fill can be skipped because the loop below writes every byte.
        QByteArray bytes(size, Qt::Uninitialized);
        // The seed depends on the size alone, so a given size yields the same bytes in each run,
        // whatever the name.
        QRandomGenerator rng(42 + size);
        for (char &c : bytes)
            c = char(rng.bounded(256));
        // The destructor flushes and closes the file on return, so the caller gets the path of a
        // complete file.
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // googletest builds a new fixture object for each test, so files of one test are not seen by
    // the next.
    QTemporaryDir dir;
};

} // namespace

TEST_F(FtpUploadTest, TheServerHoldsTheSameBytesActiveAndPassive)
{
    // The server is created inside the loop, so each mode starts with an empty store and its
    // CONNECT count starts at zero.
    for (bool passive : {false, true}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        LocalFtpServer server({{User, Password}});
        const QString file = makeFile(QStringLiteral("Grp_7_5.zip"), 700 * 1024);
        FtpUpload ftp(target(server.port, Password, passive));
        ASSERT_TRUE(ftp.connect()) << ftp.errorText().toStdString();
        qint64 lastSent = 0, lastTotal = 0;
        // Returning true lets the transfer go on. Only the last report is kept, and it must show
        // 716800 of 716800 bytes.
        ASSERT_TRUE(ftp.upload(file, QStringLiteral("Grp_7_5.zip"), [&](qint64 sent, qint64 total) {
            lastSent = sent;
            lastTotal = total;
            return true;
        })) << ftp.errorText().toStdString();
        EXPECT_EQ(server.received(QStringLiteral("Grp_7_5.zip")), contents(file));
        EXPECT_EQ(lastSent, 700 * 1024);
        EXPECT_EQ(lastTotal, 700 * 1024);
        EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 1) << "one connection for the attempt";
    }
}

TEST_F(FtpUploadTest, TheSameNameSentTwiceReplacesTheFile)
{
    LocalFtpServer server({{User, Password}});
    FtpUpload ftp(target(server.port));
    // The first file is far longer than the second. If the server's copy were overwritten without
    // being cut, 299000 old bytes would remain after the new 1000 and the comparison would fail.
    ASSERT_TRUE(ftp.upload(makeFile(QStringLiteral("a"), 300000), QStringLiteral("Grp_7_5.zip")));
    const QString second = makeFile(QStringLiteral("b"), 1000);
    ASSERT_TRUE(ftp.upload(second, QStringLiteral("Grp_7_5.zip")));
    EXPECT_EQ(server.received(QStringLiteral("Grp_7_5.zip")), contents(second));
}

TEST_F(FtpUploadTest, FailuresToConnect)
{
    LocalFtpServer server({{User, Password}});
    struct Case
    {
        const char *name;
        int port;
        QString password;
    };
    // The first case reaches the server and is turned away at the login; the second finds nothing
    // listening, so no login can take place.
    const Case cases[] = {
        {"wrong password", server.port, QStringLiteral("not-the-password")},
        {"server down", LocalFtpServer::closedPort(), Password},
    };
    for (const Case &c : cases) {
        FtpUpload ftp(target(c.port, c.password));
        EXPECT_FALSE(ftp.connect()) << c.name;
        EXPECT_NE(ftp.errorNumber(), 0) << c.name;
        EXPECT_FALSE(ftp.errorText().contains(c.password)) << c.name;
    }
    // The server notes a refused login just after it has answered it.
    (void)QTest::qWaitFor([&] { return server.count(QStringLiteral("LOGIN-FAILED")) > 0; }, 5000);
    // The result of the wait is dropped because this check gives the verdict. The count is exactly
    // 1: the other case uses a different port, and a silent retry of the wrong password would
    // raise it.
    EXPECT_EQ(server.count(QStringLiteral("LOGIN-FAILED")), 1);
}

TEST_F(FtpUploadTest, AReadOnlyAccountRefusesTheFile)
{
    // These permissions allow a login but no storing, so connect() must succeed and the refusal
    // must surface in upload().
    LocalFtpServer server({{User, Password, QStringLiteral("elr")}});
    FtpUpload ftp(target(server.port));
    ASSERT_TRUE(ftp.connect());
    EXPECT_FALSE(ftp.upload(makeFile(QStringLiteral("f"), 5000), QStringLiteral("Grp_7_5.zip")));
    EXPECT_NE(ftp.errorNumber(), 0);
    EXPECT_TRUE(server.received(QStringLiteral("Grp_7_5.zip")).isEmpty());
}

TEST_F(FtpUploadTest, AServerThatStopsMidFileIsAFailedUpload)
{
    // The server ends after 262144 bytes while the file has 4194304, so the break falls well
    // inside the transfer.
    LocalFtpServer server({{User, Password}}, FtpFaults::stopAfter(256 * 1024));
    FtpUpload ftp(target(server.port));
    ASSERT_TRUE(ftp.connect());
    EXPECT_FALSE(ftp.upload(makeFile(QStringLiteral("big"), 4 * 1024 * 1024),
                            QStringLiteral("Grp_7_5.zip")));
    EXPECT_NE(ftp.errorNumber(), 0);
    EXPECT_LT(server.received(QStringLiteral("Grp_7_5.zip")).size(), 4 * 1024 * 1024);
}

TEST_F(FtpUploadTest, AStoppedTransferIsAFailure)
{
    LocalFtpServer server({{User, Password}});
    FtpUpload ftp(target(server.port));
    // The callback returns false as soon as 102400 bytes are reported. The server is healthy here,
    // so the failure comes from the client's side alone.
    EXPECT_FALSE(ftp.upload(makeFile(QStringLiteral("f"), 2 * 1024 * 1024),
                            QStringLiteral("Grp_7_5.zip"),
                            [](qint64 sent, qint64) { return sent < 100 * 1024; }));
    EXPECT_NE(ftp.errorNumber(), 0);
}

TEST_F(FtpUploadTest, ASecondAttemptAfterAFailureOpensANewConnection)
{
    LocalFtpServer server({{User, Password}});
    FtpUpload first(target(server.port, QStringLiteral("typo")));
    EXPECT_FALSE(first.connect());
    FtpUpload second(target(server.port));
    ASSERT_TRUE(second.connect());
    ASSERT_TRUE(second.upload(makeFile(QStringLiteral("f"), 1000), QStringLiteral("Grp_7_5.zip")));
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 2);
    // The trailing space matters: count() matches prefixes, and plain LOGIN would also count the
    // LOGIN-FAILED line of the first attempt.
    EXPECT_EQ(server.count(QStringLiteral("LOGIN ")), 1);
    EXPECT_EQ(server.count(QStringLiteral("STORED Grp_7_5.zip")), 1);
}

TEST_F(FtpUploadTest, AServerThatKeepsLessThanWasSentIsAFailedUpload)
{
    // This server confirms the upload but keeps 5000 of the 10000 bytes. The reply alone looks
    // like success, so only comparing sizes can reveal the loss.
    LocalFtpServer server({{User, Password}}, FtpFaults::half());
    FtpUpload ftp(target(server.port));
    EXPECT_FALSE(ftp.upload(makeFile(QStringLiteral("f"), 10000), QStringLiteral("Grp_7_5.zip")));
    EXPECT_EQ(ftp.errorNumber(), FtpUpload::SizeMismatch);
    EXPECT_EQ(server.received(QStringLiteral("Grp_7_5.zip")).size(), 5000);
}

TEST_F(FtpUploadTest, WithTlsAPlainServerIsRefusedNotUsedInTheClear)
{
    LocalFtpServer server({{User, Password}});
    FtpTarget t = target(server.port);
    t.tls = true;
    FtpUpload ftp(t);
    EXPECT_FALSE(ftp.connect());
    // Without a trailing space the prefix covers both LOGIN and LOGIN-FAILED, so neither an
    // accepted nor a refused login may appear.
    EXPECT_EQ(server.count(QStringLiteral("LOGIN")), 0) << "the password never went in the clear";
}

// The login runs over TLS to a server whose certificate is trusted, and not
// at all to one whose certificate is unknown. (The local server's TLS data
// channel does not work with this libcurl, so no file is sent here.)
TEST_F(FtpUploadTest, TlsLogsInOnlyToAServerWhoseCertificateIsTrusted)
{
    // A certificate for 127.0.0.1 that only this test trusts.
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The key is left unencrypted so that the server can load it without a passphrase. The client
    // connects by address, so the certificate carries that address as a subject alternative name.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                   "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().constData();

    FtpFaults tls;
    tls.tlsCert = cert;
    tls.tlsKey = key;
    LocalFtpServer server({{User, Password}}, tls);

    FtpTarget trusted = target(server.port);
    trusted.tls = true;
    // The certificate is self-signed, so it serves as its own authority.
    trusted.caFile = cert;
    FtpUpload ftp(trusted);
    EXPECT_TRUE(ftp.connect()) << ftp.errorText().toStdString();

    FtpTarget untrusted = target(server.port);
    untrusted.tls = true;
    FtpUpload refused(untrusted);
    EXPECT_FALSE(refused.connect()) << "an unknown certificate is refused";
    // The single login belongs to the first client; the refused one must break off before sending
    // its account.
    EXPECT_EQ(server.count(QStringLiteral("LOGIN ")), 1);
}
