/*
 * Runs the program's one GpsClient against a local server process and compares what each side saw:
 * the requests the server recorded, the message boxes the prompter collected and the status texts.
 * A typical test starts a server on made-up data, points the client at its address, stores
 * credentials, and then logs in or sends a single request. Server flags make it slow, silent,
 * trickling or refusing, to show that time, size and repeats stay bounded. Settings and login
 * state live in the shared client, so the order of calls within a test matters.
 */
#include "GpsFixture.h"

#include "gps/GpsDay.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace vanto;

namespace {

// Records the status texts a request shows.
struct RecordingStatus : GpsStatus
{
    // Kept in order of arrival, so a test can compare the whole sequence or look for one text.
    QStringList texts;
    void showStatus(const QString &t) override { texts << t; }
};

// The box for a login that got no usable answer: time-out, refused web account, unknown
// certificate, size cap or deadline.
const QString CannotConnect = "Login to server unsuccessful.\r\nYou may not have an active "
                              "Internet connection.\r\nOr the server may have a problem.";
// The box for a login the server answered but did not accept. It is compared to the letter,
// quotation marks included.
const QString NotCorrect = "Login to server unsuccessful.\r\nThe EDCU ID or Password may be not "
                           "correct.\r\nPlease go to the menu 'Change EDCU Info to input the "
                           "correct information.'";

class GpsClientTest : public GpsFixture
{
protected:
    // A reference to the shared instance: a new fixture object does not mean a new client.
    GpsClient &client = GpsClient::instance();
};

} // namespace

TEST_F(GpsClientTest, LoginSendsEncodedCredentialsAndLaterRequestsCarryItsCookie)
{
    // The password holds the characters that would break a query string. The server knows the
    // plain form, so the login succeeds only if '&' travels as %26, '=' as %3D, '%' as %25 and the
    // blank in the name as %20.
    GpsServerProcess server(gpsData("okafor 103", "a&b=c%d", {12}));
    useServer(server.address());
    setCredentials("okafor 103", "a&b=c%d");

    RecordingStatus status;
    client.setStatus(&status);
    EXPECT_TRUE(client.GpsServerLogin());
    EXPECT_TRUE(prompts.shown().isEmpty()) << messages().join(u'\n').toStdString();
    // Compared as a whole: a missing, extra or reordered step fails.
    EXPECT_EQ(status.texts, QStringList({"InternetOpen", "Ready", "InternetQueryOption",
                                         "InternetConnect", "HttpOpenRequest", "HttpSendRequest",
                                         "HttpQueryInfo", "Ready", "InternetReadFile", "Ready"}));
    const QByteArray body = client.GpsServerGet(GpsTripsPath(QDate(2002, 11, 13), "12"));
    EXPECT_TRUE(body.contains("<GPS:Travel><GPS:EDCU>12</GPS:EDCU></GPS:Travel>")) << body.data();

    // One request for the login and one for the trips. The entries are indexed below, so a wrong
    // count has to stop the test here.
    const QList<QJsonObject> got = server.requests();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0]["path"].toString(),
              "/users.pl?op=userlogin&unickname=okafor%20103&upasswd=a%26b%3Dc%25d");
    for (const QJsonObject &r : got) {
        EXPECT_EQ(r["version"].toString(), "HTTP/1.0");
        EXPECT_EQ(r["method"].toString(), "GET");
        EXPECT_EQ(GpsServerProcess::header(r, "Accept-Language"), "en");
        EXPECT_EQ(GpsServerProcess::header(r, "Connection"), "Keep-Alive");
        EXPECT_EQ(GpsServerProcess::header(r, "Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(GpsServerProcess::header(r, "User-Agent"), "vb wininet");
        EXPECT_EQ(GpsServerProcess::header(r, "Pragma"), "no-cache");
    }
    // The test sets no cookie itself; the second request can have it only from the login's answer.
    EXPECT_TRUE(GpsServerProcess::header(got[1], "Cookie").startsWith("gps_session="));
}

TEST_F(GpsClientTest, TripsOfADayAskForItsUtcWindowAndTheHouseholdsUnits)
{
    // The tests run eight hours behind UTC (America/Los_Angeles standard time).
    addVehicle(20, 12);
    addVehicle(21, 7);
    addVehicle(22, QVariant()); // no unit: left out
    addVehicle(30, 99, 13);     // another household's
    // The units come in the order the vehicles were added, not sorted by number.
    EXPECT_EQ(GpsUnitList(12), "12,7");
    // The window runs from one second after local midnight to one second before the next. With
    // eight hours added, 00:00:01 on the 13th becomes 08:00:01, and 23:59:59 becomes 07:59:59 on
    // the 14th. Months and days get no leading zero, as the July dates below show.
    EXPECT_EQ(GpsTripsPath(QDate(2002, 11, 13), GpsUnitList(12)),
              "/EDCUdata.pl?op=rawdata&utcstart=2002-11-13%2008:00:01&utcstop=2002-11-14%2007:"
              "59:59&edcunumbers=12,7&get_traceids=1");
    // A summer day is seven hours behind: the units record true UTC.
    EXPECT_EQ(GpsTripsPath(QDate(2003, 7, 1), "1"),
              "/EDCUdata.pl?op=rawdata&utcstart=2003-7-1%2007:00:01&utcstop=2003-7-2%2006:59:59&"
              "edcunumbers=1&get_traceids=1");
}

TEST_F(GpsClientTest, ARejectedLoginIsToldAndStaysLoggedOut)
{
    GpsServerProcess server(gpsData("okafor103", "right", {12}));
    useServer(server.address());
    setCredentials("okafor103", "wrong");
    // A rejected login leaves two separate marks: one was tried, and none stands. The server did
    // answer, so the box is NotCorrect and not CannotConnect.
    EXPECT_FALSE(client.EnsureLoggedIn());
    EXPECT_TRUE(client.GpsLoginTried());
    EXPECT_FALSE(client.GpsLoggedIn());
    EXPECT_EQ(messages(), QStringList({NotCorrect}));

    // Corrected credentials are read afresh at the next try; a success is
    // not repeated in the same run.
    setCredentials("okafor103", "right");
    EXPECT_TRUE(client.EnsureLoggedIn());
    EXPECT_TRUE(client.EnsureLoggedIn());
    // The rejected login and the accepted one; the second successful call sent nothing.
    EXPECT_EQ(server.paths().size(), 2);

    // Only the first call sends the logout, so the count rises from two to three and no further.
    client.LogoutAtExit();
    client.LogoutAtExit();
    EXPECT_EQ(server.paths().last(), "/users.pl?op=userclose");
    EXPECT_EQ(server.paths().size(), 3);
}

TEST_F(GpsClientTest, MissingCredentialsAreToldAndTheLoginFails)
{
    GpsServerProcess server(gpsData("okafor103", "right", {12}));
    useServer(server.address());
    // With nothing stored the client says so in two boxes, yet still sends the login with both
    // values empty. The server's refusal then adds the third box.
    EXPECT_FALSE(client.GpsServerLogin());
    EXPECT_EQ(messages(),
              QStringList({"No EDCU User ID or Password found!",
                           "Please use the menu 'Change EDCU Info' to input the required "
                           "information if you want to see GPS data.",
                           NotCorrect}));
    EXPECT_EQ(server.paths(), QStringList({"/users.pl?op=userlogin&unickname=&upasswd="}));
}

TEST_F(GpsClientTest, AServerThatFailsCostsAtMostTheTimeOut)
{
    struct Case
    {
        const char *name;
        QStringList flags;
        QString status;
    } cases[] = {
        {"slow", {"--slow", "5"}, "HttpSendRequest call failed; Error code: 28."},
        {"silent", {"--silent"}, "HttpSendRequest call failed; Error code: 28."},
        {"401 forever",
         {"--always-401"},
         "The GPS data server refused the web account (HTTP 401)."},
    };
    setCredentials("u", "p");
    for (const Case &c : cases) {
        GpsServerProcess server(gpsData("u", "p", {12}), c.flags);
        // The second argument is the time-out in milliseconds, which ends the wait for the slow
        // and the silent server.
        useServer(server.address(), 400);
        RecordingStatus status;
        client.setStatus(&status);
        // messages() is compared as a whole, so the boxes of the round before must go first.
        prompts.clear();
        EXPECT_FALSE(client.GpsServerLogin()) << c.name;
        EXPECT_EQ(messages(), QStringList({CannotConnect})) << c.name;
        EXPECT_TRUE(status.texts.contains(c.status))
            << c.name << ": " << status.texts.join(", ").toStdString();
        // The client outlives this round's status object, so the pointer is taken back before the
        // object is destroyed.
        client.setStatus(nullptr);
        if (QString(c.name) == "401 forever") {
            const QList<QJsonObject> got = server.requests();
            // The first request goes out without an Authorization header, and only the 401 brings
            // out the web account. A server that goes on refusing gets MaxAuthResends repeats,
            // then the client gives up.
            ASSERT_EQ(got.size(), 1 + GpsClient::MaxAuthResends);
            EXPECT_TRUE(GpsServerProcess::header(got[0], "Authorization").isEmpty());
            EXPECT_TRUE(GpsServerProcess::header(got[1], "Authorization").startsWith("Basic "));
        }
    }
}

TEST_F(GpsClientTest, ServerThatIsNotThereIsAConnectFailure)
{
    int port = 0;
    {
        // Started only to obtain a port number: the block ends the server, and the number is then
        // used with nobody listening there.
        GpsServerProcess gone(gpsData("u", "p", {}));
        port = gone.port();
    }
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(port), 400);
    RecordingStatus status;
    client.setStatus(&status);
    const GpsReply r = client.request("/users.pl?op=userclose");
    EXPECT_FALSE(r.sent);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.failure, "InternetConnect call failed; Error code: 7.");
    // A step is shown when it is tried, so "InternetConnect" appears although that step is the one
    // that fails.
    EXPECT_EQ(status.texts.first(), "InternetOpen");
    EXPECT_TRUE(status.texts.contains("InternetConnect"));
}

TEST_F(GpsClientTest, TheWebAccountAnswersAChallenge)
{
    QJsonObject data = gpsData("u", "p", {12});
    data["web_account"] = QJsonObject{{"user", "IUSR_VORTAN1"}, {"password", "w&b"}};
    GpsServerProcess server(data);
    // Filled in by hand because the web password is needed. No user name is set, so the one the
    // settings start with has to match the server's account.
    GpsSettings s;
    s.address = server.address();
    s.webPassword = "w&b";
    client.setSettings(s);
    setCredentials("u", "p");
    EXPECT_TRUE(client.GpsServerLogin());
    // The first request is challenged, the second repeats the login with the web account.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(GpsClientTest, WindowEventsRunWhileARequestWaits)
{
    GpsServerProcess server(gpsData("u", "p", {12}), {"--slow", "0.6"});
    useServer(server.address());
    bool fired = false;
    GpsReply second;
    // Due after 50 ms, while the slowed server still holds its answer back. It can fire in time
    // only if the client keeps handling events as it waits, and its own request then starts from
    // inside the first.
    QTimer::singleShot(50, [&] {
        fired = true;
        second = client.request("/users.pl?op=userclose");
    });
    const GpsReply r = client.request("/users.pl?op=userclose");
    EXPECT_TRUE(r.sent);
    EXPECT_TRUE(fired);
    // No second request starts while one runs.
    EXPECT_FALSE(second.sent);
    // The refused request never reached the server.
    EXPECT_EQ(server.paths().size(), 1);
}

TEST_F(GpsClientTest, AnHttpsServerIsTrustedOnlyWithItsCertificate)
{
    QTemporaryDir certDir;
    const QString key = certDir.filePath("key.pem"), cert = certDir.filePath("cert.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", key, "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    const QString both = certDir.filePath("both.pem");
    {
        // The server takes key and certificate from one file. The block closes that file, so its
        // content is on disk before the server process reads it.
        QFile out(both), k(key), c(cert);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && k.open(QIODevice::ReadOnly) &&
                    c.open(QIODevice::ReadOnly));
        out.write(k.readAll() + c.readAll());
    }
    GpsServerProcess server(gpsData("u", "p", {12}), {"--tls-cert", both});
    setCredentials("u", "p");
    GpsSettings s;
    s.address = QStringLiteral("https://127.0.0.1:%1").arg(server.port());
    s.timeoutMs = 3000;
    client.setSettings(s);
    EXPECT_FALSE(client.GpsServerLogin()); // an unknown certificate is refused
    EXPECT_EQ(messages(), QStringList({CannotConnect}));

    s.caFile = cert;
    client.setSettings(s);
    EXPECT_TRUE(client.GpsServerLogin());
    // Only the second login is recorded: the refused certificate ended the first attempt before
    // any request was sent.
    EXPECT_EQ(server.paths(), QStringList({"/users.pl?op=userlogin&unickname=u&upasswd=p"}));
}

// Bounds of our own on what a server may cost: a whole request ends at its
// deadline however steadily bytes trickle in, and an answer larger than a
// week of points is not read. Each says why in a box and in the status bar.
TEST_F(GpsClientTest, ARequestEndsAtItsDeadlineAndAtTheSizeOfAWeekOfPoints)
{
    EXPECT_EQ(GpsSettings().maxAnswerBytes, 128 << 20);
    // 128 << 20 is 134,217,728 bytes, and a week of points takes 7 * 86400 * 200 = 120,960,000, so
    // the cap leaves about 13 million bytes to spare.
    EXPECT_GE(GpsSettings().maxAnswerBytes, 7 * 86400 * 200) << "a week at 1 Hz, 200 bytes each";
    EXPECT_EQ(GpsSettings().deadlineMs, 120000);

    struct Case
    {
        const char *name;
        QStringList flags;
        int deadlineMs;
        qint64 maxBytes;
        // The texts use whole units: a deadline of 1500 ms is told as 2 seconds, a cap of 10 bytes
        // as 1 MB.
        QString failure;
    } cases[] = {
        // The login answer is 24 bytes: almost 5 s at a byte every 0.2 s,
        // while no wait for a byte comes near the 1 s time-out.
        {"trickle",
         {"--trickle", "0.2"},
         1500,
         GpsSettings::WeekOfPointsBytes,
         "The GPS data server did not answer within 2 seconds; the request was given up."},
        {"larger than the cap",
         {},
         120000,
         10,
         "The answer of the GPS data server is larger than 1 MB; it was not read."},
    };
    setCredentials("u", "p");
    for (const Case &c : cases) {
        GpsServerProcess server(gpsData("u", "p", {12}), c.flags);
        GpsSettings s;
        s.address = server.address();
        s.timeoutMs = 1000;
        s.deadlineMs = c.deadlineMs;
        s.maxAnswerBytes = c.maxBytes;
        client.setSettings(s);
        RecordingStatus status;
        client.setStatus(&status);
        prompts.clear();
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(client.GpsServerLogin()) << c.name;
        // Above the 1.5 s deadline with room for a busy machine, but below the almost 5 s the
        // trickled answer would take in full.
        EXPECT_LT(took.elapsed(), 3500) << c.name;
        // The particular reason comes first, then the general box of the failed login.
        EXPECT_EQ(messages(), QStringList({c.failure, CannotConnect})) << c.name;
        EXPECT_TRUE(status.texts.contains(c.failure))
            << c.name << ": " << status.texts.join(", ").toStdString();
        client.setStatus(nullptr);
    }
}

// The logout at exit waits for nobody: a server that does not answer costs
// at most ExitLogoutMs, with no box (the program is ending).
TEST_F(GpsClientTest, TheLogoutAtExitIsGivenUpQuicklyAndSilently)
{
    // Logging in needs a server that answers, so the client logs in here and is pointed at the
    // silent one afterwards. The new settings must not drop the login, or no logout would be sent.
    GpsServerProcess server(gpsData("u", "p", {12}));
    GpsServerProcess silent(gpsData("u", "p", {12}), {"--silent"});
    setCredentials("u", "p");
    useServer(server.address(), 30000);
    ASSERT_TRUE(client.EnsureLoggedIn());

    // With a time-out of 30 s in force, a quick return can come only from the logout's own limit.
    useServer(silent.address(), 30000);
    QElapsedTimer took;
    took.start();
    client.LogoutAtExit();
    EXPECT_LT(took.elapsed(), GpsClient::ExitLogoutMs + 600);
    // The login counts as ended even though the server never confirmed it.
    EXPECT_FALSE(client.GpsLoggedIn());
    EXPECT_TRUE(prompts.shown().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(silent.paths(), QStringList({"/users.pl?op=userclose"}));
    EXPECT_EQ(client.settings().timeoutMs, 30000) << "the run's settings are put back";
}

// An answer handed on as it arrives keeps every bound: only the body of the
// answer that is the outcome reaches the sink, the size cap and the deadline
// end the request as before, and a sink that wants no more ends the reading.
TEST_F(GpsClientTest, AnAnswerHandedOnAsItArrivesKeepsTheBounds)
{
    struct Case
    {
        const char *name;
        QStringList flags;
        int deadlineMs;
        qint64 maxBytes;
        bool sent;
        QString failure;
    } cases[] = {
        {"whole", {}, 120000, GpsSettings::WeekOfPointsBytes, true, ""},
        {"401 forever",
         {"--always-401"},
         120000,
         GpsSettings::WeekOfPointsBytes,
         false,
         "The GPS data server refused the web account (HTTP 401)."},
        {"larger than the cap",
         {},
         120000,
         10,
         false,
         "The answer of the GPS data server is larger than 1 MB; it was not read."},
        {"trickle",
         {"--trickle", "0.2"},
         1500,
         GpsSettings::WeekOfPointsBytes,
         false,
         "The GPS data server did not answer within 2 seconds; the request was given up."},
    };
    setCredentials("u", "p");
    const QString login = GpsLoginPath("u", "p");
    QByteArray expected;
    for (const Case &c : cases) {
        GpsServerProcess server(gpsData("u", "p", {12}), c.flags);
        GpsSettings s;
        s.address = server.address();
        s.timeoutMs = 1000;
        s.deadlineMs = c.deadlineMs;
        s.maxAnswerBytes = c.maxBytes;
        client.setSettings(s);
        prompts.clear();
        // Fetched once without a sink, as the yardstick for the bytes handed on. This happens in
        // the first round, whose bounds let the whole answer through, so the "whole" case has to
        // stay first.
        if (expected.isEmpty())
            expected = client.request(login).body;
        QByteArray got;
        // Returning true asks for the next block.
        const GpsReply r = client.request(login, [&got](const char *data, qint64 size) {
            got.append(data, size);
            return true;
        });
        EXPECT_EQ(r.sent, c.sent) << c.name;
        EXPECT_EQ(r.failure, c.failure) << c.name;
        // With a sink the bytes go there alone; body stays empty on success too.
        EXPECT_TRUE(r.body.isEmpty()) << c.name;
        // For the size cap and the deadline nothing is said about got, since part of the answer
        // may have been handed on before the request ended.
        if (c.sent) {
            EXPECT_EQ(got, expected) << c.name;
        } else if (QString(c.name) == "401 forever") {
            EXPECT_TRUE(got.isEmpty()) << "no body of a refused answer: " << got.data();
        }
    }

    // The 24 bytes of the login answer take about 1.2 s at this pace, twice the 600 ms allowed
    // below.
    GpsServerProcess server(gpsData("u", "p", {12}), {"--trickle", "0.05"});
    useServer(server.address());
    int blocks = 0;
    QElapsedTimer took;
    took.start();
    const GpsReply r = client.request(login, [&blocks](const char *, qint64) {
        ++blocks;
        return false;
    });
    // A sink that stops the reading is no failure: the request still counts as sent.
    EXPECT_TRUE(r.sent);
    EXPECT_EQ(blocks, 1);
    EXPECT_LT(took.elapsed(), 600) << "the rest of the answer is not waited for";
}
