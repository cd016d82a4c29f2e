/*
 * Sends HTTP GETs to the GPS data server through libcurl and keeps the run's login state. A
 * request goes from the path to a curl handle driven in a loop on the calling thread; the header
 * and body callbacks fill a Transfer, and the loop turns that into a GpsReply or sends the request
 * again with credentials. Login, logout and the exit path are built on that one request method.
 * They share the easy handle, whose cookies carry over from one request to the next, the settings
 * and the busy flag that refuses nested requests.
 */
#include "GpsClient.h"

#include "GpsText.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <curl/curl.h>

namespace vanto {

namespace {

// The state of one pass of the send loop, handed to both callbacks as their user pointer. It lives
// on the stack of request, so the handle has to leave the multi handle before the pass ends.
struct Transfer
{
    GpsStatus *status = nullptr;
    CURL *easy = nullptr;
    const GpsBodySink *sink = nullptr; // null: the body is kept
    bool feedSink = false;             // this answer's body goes to the sink
    bool sinkDone = false;             // the sink wanted nothing more
    // Copied from the loop so that onHeader can tell a 407 that will be sent again from one that
    // is the outcome.
    bool proxyResent = false;
    qint64 maxBody = 0;
    qint64 received = 0;
    QByteArray body;
    // 0 while no length was announced; the progress display then does not advance.
    qint64 contentLength = 0;
    bool sawStatusLine = false;
    bool tooLarge = false;
    QElapsedTimer idle; // restarted by every byte that arrives
};

// Called by libcurl once per header line, the blank line that ends the headers included. Any
// return value other than the size passed in makes libcurl abort the transfer.
size_t onHeader(char *data, size_t size, size_t n, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
    t->idle.restart();
    if (line.startsWith("HTTP/")) {
        // A new answer (after a 100 or a redirect) starts over.
        t->sawStatusLine = true;
        t->contentLength = 0;
        t->received = 0;
        t->body.clear();
        t->status->showStatus(QStringLiteral("HttpQueryInfo"));
    } else if (line.toLower().startsWith("content-length:")) {
        t->contentLength = line.mid(15).trimmed().toLongLong();
        if (t->contentLength > t->maxBody) {
            // Announced too large: not a byte of it is read.
            t->tooLarge = true;
            return 0;
        }
    } else if (line.isEmpty()) {
        // The body of an answer that is sent again is not the answer.
        long code = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        // A 401 never reaches the sink, because it ends in a resend or in a failure. A 407 is
        // withheld only the first time; after the proxy resend it counts as the answer.
        t->feedSink = t->sink && code != 401 && !(code == 407 && !t->proxyResent);
        t->status->showStatus(GpsText::tr("Ready"));
        t->status->resetProgress(t->contentLength);
        t->status->showStatus(QStringLiteral("InternetReadFile"));
    }
    return size * n;
}

size_t onBody(char *data, size_t size, size_t n, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 bytes = qint64(size * n);
    t->idle.restart();
    // Tested before the block is kept, and needed besides the Content-Length check because a
    // server may announce no length. With maxBody 100 and 90 received, a block of 10 passes and
    // one of 11 stops the transfer.
    if (t->received + bytes > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    t->received += bytes;
    if (!t->sink) {
        // Without a sink the body of a 401 or 407 is gathered too, but it is dropped with its
        // Transfer when the request is sent again.
        t->body.append(data, bytes);
    } else if (t->feedSink && !(*t->sink)(data, bytes)) {
        t->sinkDone = true;
        return 0;
    }
    if (t->contentLength > 0)
        t->status->advanceProgress(bytes);
    return size * n;
}

// Handles pending window events for at most about 20 ms. Events handled here can call back into
// this client, which is why request keeps a busy flag. Without an application object it does
// nothing.
void letWindowsPaint(bool userInput = true)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(
            userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 20);
}

struct GlobalCurl
{
    GlobalCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~GlobalCurl() { curl_global_cleanup(); }
};

} // namespace

// The handles are made at the first request, so a run that never asks the
// GPS data server (most of them) never loads the Internet layer.
struct GpsClient::Impl
{
    CURL *easy = nullptr;
    CURLM *multi = nullptr;

    // Makes only the handles that are missing, so it serves the first request as well as the first
    // one after reset, which drops the easy handle alone.
    bool open()
    {
        static GlobalCurl global;
        if (!easy)
            easy = curl_easy_init();
        if (!multi)
            multi = curl_multi_init();
        return easy && multi;
    }
};

GpsClient::GpsClient() : d(new Impl) {}

GpsClient::~GpsClient()
{
    if (d->easy)
        curl_easy_cleanup(d->easy);
    if (d->multi)
        curl_multi_cleanup(d->multi);
    delete d;
}

Seam<GpsClient *> &GpsClient::instanceSeam()
{
    static GpsClient run;
    static Seam<GpsClient *> seam(&run);
    return seam;
}

GpsClient &GpsClient::instance()
{
    return *instanceSeam().get();
}

void GpsClient::setSettings(const GpsSettings &settings)
{
    m_settings = settings;
    m_haveSettings = true;
}

const GpsSettings &GpsClient::settings()
{
    if (!m_haveSettings)
        setSettings(GpsSettings::fromInstallation());
    return m_settings;
}

void GpsClient::setStatus(GpsStatus *status)
{
    // m_status is never null: m_noStatus stands in, so request can call it unchecked. The object
    // passed in has to outlive a request that is running, since request holds a reference to it.
    m_status = status ? status : &m_noStatus;
}

void GpsClient::setExchangeLog(std::function<void(const QByteArray &)> log)
{
    m_log = std::move(log);
}

// The cookies go with the easy handle; open makes a new one at the next request. Clearing
// m_haveSettings makes that request read the installation's settings again.
void GpsClient::reset()
{
    m_loginTried = m_loggedIn = false;
    m_userId.clear();
    m_password.clear();
    m_haveSettings = false;
    if (d->easy)
        curl_easy_cleanup(d->easy);
    d->easy = nullptr;
}

GpsReply GpsClient::request(const QString &path, const GpsBodySink &sink)
{
    GpsReply reply;
    GpsStatus &status = *m_status;
    if (m_busy) {
        reply.failure = GpsText::tr("Another request to the GPS data server is still running.");
        return reply;
    }
    m_busy = true;
    // Clears the flag on every way out. It is declared after the busy test so that a refused
    // nested call does not clear the flag of the request still running.
    struct Unbusy
    {
        bool &b;
        ~Unbusy() { b = false; }
    } unbusy{m_busy};

    status.showStatus(QStringLiteral("InternetOpen"));
    if (!d->open()) {
        reply.failure = GpsText::tr("InternetOpen failed.");
        status.showStatus(reply.failure);
        return reply;
    }
    status.showStatus(GpsText::tr("Ready"));
    status.showStatus(QStringLiteral("InternetQueryOption"));
    const GpsSettings &cfg = settings();
    status.setBusy(true);
    letWindowsPaint(!sink);
    status.showStatus(QStringLiteral("InternetConnect"));

    const QByteArray url = (cfg.address + path).toUtf8();
    const QByteArray agent("vb wininet");
    const QByteArray webUser = cfg.webUser.toUtf8(), webPassword = cfg.webPassword.toUtf8();
    const QByteArray caFile = cfg.caFile.toUtf8();
    curl_slist *headers = nullptr;
    // HTTP 1.0 closes the connection after each answer unless Keep-Alive is asked for. "Expect:"
    // without a value keeps libcurl from sending that header. The list is freed only after the
    // loop because libcurl does not copy it and each pass uses it.
    for (const char *h : {"Accept-Language: en", "Connection: Keep-Alive",
                          "Content-Type: application/x-www-form-urlencoded",
                          "Cache-Control: no-cache", "Pragma: no-cache", "Expect:"})
        headers = curl_slist_append(headers, h);

    // One deadline for the request with its resends: a server that keeps
    // sending a byte now and then never meets the idle time-out.
    QElapsedTimer whole;
    whole.start();
    bool tellFailure = false; // a bound of ours was reached: a box says which
    int authResends = 0;
    bool proxyResent = false;
    bool withAuth = false, withProxyAuth = false;
    for (;;) {
        CURL *e = d->easy;
        // A reset keeps the cookies and the open connection of the run.
        curl_easy_reset(e);
        Transfer t;
        t.status = &status;
        t.easy = e;
        t.sink = sink ? &sink : nullptr;
        t.proxyResent = proxyResent;
        t.maxBody = cfg.maxAnswerBytes;
        curl_easy_setopt(e, CURLOPT_URL, url.constData());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
        curl_easy_setopt(e, CURLOPT_USERAGENT, agent.constData());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(cfg.timeoutMs));
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        if (!caFile.isEmpty())
            curl_easy_setopt(e, CURLOPT_CAINFO, caFile.constData());
        // The first pass goes out without the account; a 401 sets the flag. The options have to be
        // set again in each pass because curl_easy_reset clears them.
        if (withAuth) {
            curl_easy_setopt(e, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(e, CURLOPT_USERNAME, webUser.constData());
            curl_easy_setopt(e, CURLOPT_PASSWORD, webPassword.constData());
        }
        if (withProxyAuth) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, webUser.constData());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, webPassword.constData());
        }
        status.showStatus(QStringLiteral("HttpOpenRequest"));
        status.showStatus(QStringLiteral("HttpSendRequest"));
        letWindowsPaint(!sink);

        curl_multi_add_handle(d->multi, e);
        t.idle.start();
        int running = 1;
        bool timedOut = false, overDeadline = false;
        while (running) {
            curl_multi_perform(d->multi, &running);
            if (!running)
                break;
            // Waits for network activity for at most 20 ms, so the window gets its turn and both
            // time limits are checked even when the server is silent.
            curl_multi_poll(d->multi, nullptr, 0, 20, nullptr);
            letWindowsPaint(!sink);
            if (t.idle.elapsed() > cfg.timeoutMs) {
                timedOut = true;
                break;
            }
            if (whole.elapsed() > cfg.deadlineMs) {
                overDeadline = true;
                break;
            }
        }
        CURLcode code = CURLE_OK;
        int left = 0;
        // The result has to be fetched before the handle is removed, since removal discards its
        // pending message. A transfer broken off by a time limit has no message and leaves
        // CURLE_OK, hence the time-out code set below.
        while (CURLMsg *m = curl_multi_info_read(d->multi, &left))
            if (m->msg == CURLMSG_DONE && m->easy_handle == e)
                code = m->data.result;
        curl_multi_remove_handle(d->multi, e);
        if (timedOut)
            code = CURLE_OPERATION_TIMEDOUT;

        // This test and the sinkDone test come before the one on code: a callback that stops the
        // transfer makes libcurl report a write error, which would otherwise be shown as a failed
        // send. Both figures are rounded up: 1500 ms reads as 2 seconds, 1,500,000 bytes as 2 MB.
        if (overDeadline || t.tooLarge) {
            reply.failure =
                overDeadline
                    ? GpsText::tr("The GPS data server did not answer within %n seconds; the "
                                  "request was given up.",
                                  nullptr, (cfg.deadlineMs + 999) / 1000)
                    : GpsText::tr(
                          "The answer of the GPS data server is larger than %1 MB; it was not "
                          "read.")
                          .arg((cfg.maxAnswerBytes + (1 << 20) - 1) >> 20);
            status.showStatus(reply.failure);
            tellFailure = true;
            break;
        }
        if (t.sinkDone) {
            // The sink had what it needed: the answer came, its rest unread.
            curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply.status);
            reply.sent = true;
            break;
        }
        if (code != CURLE_OK) {
            long connected = 0;
            curl_easy_getinfo(e, CURLINFO_PRIMARY_PORT, &connected);
            // A time-out counts as a failed connection only when no port is known, meaning that no
            // connection was made. Code 28 with port 0 gives the InternetConnect text, with port
            // 80 the HttpSendRequest text.
            const bool connectFailed = code == CURLE_COULDNT_CONNECT ||
                                       code == CURLE_COULDNT_RESOLVE_HOST ||
                                       code == CURLE_COULDNT_RESOLVE_PROXY ||
                                       (code == CURLE_OPERATION_TIMEDOUT && connected == 0);
            reply.failure =
                (connectFailed ? GpsText::tr("InternetConnect call failed; Error code: %1.")
                               : GpsText::tr("HttpSendRequest call failed; Error code: %1."))
                    .arg(int(code));
            status.showStatus(reply.failure);
            break;
        }
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply.status);
        // With MaxAuthResends at 2, a server that keeps answering 401 gets three requests, one
        // without the account and two with it, before the refusal below is reported.
        if (reply.status == 401 && authResends < MaxAuthResends) {
            ++authResends;
            withAuth = true;
            continue;
        }
        if (reply.status == 407 && !proxyResent) {
            proxyResent = true;
            withProxyAuth = true;
            continue;
        }
        if (reply.status == 401) {
            reply.failure = GpsText::tr("The GPS data server refused the web account (HTTP 401).");
            status.showStatus(reply.failure);
            break;
        }
        // Set for any other status, such as 404, 500 or a second 407, so callers that need success
        // must look at the status as well.
        reply.sent = true;
        reply.body = std::move(t.body);
        break;
    }
    curl_slist_free_all(headers);
    status.resetProgress(0);
    status.setBusy(false);
    if (reply.failure.isEmpty())
        status.showStatus(GpsText::tr("Ready"));
    // Only the deadline and the size limit raise a box here; other failures stay in the status
    // text and are left to the caller.
    if (tellFailure && !m_quiet)
        msgBox(reply.failure, MsgButtons::Ok, MsgIcon::Warning);
    return reply;
}

// Encoding keeps a character such as & from ending the value early: "a&b" is sent as "a%26b". The
// encoded form is pure ASCII, so fromLatin1 loses nothing.
QString GpsLoginPath(const QString &userId, const QString &password)
{
    return QStringLiteral("/users.pl?op=userlogin&unickname=") +
           QString::fromLatin1(QUrl::toPercentEncoding(userId)) + QStringLiteral("&upasswd=") +
           QString::fromLatin1(QUrl::toPercentEncoding(password));
}

QString GpsLogoutPath()
{
    return QStringLiteral("/users.pl?op=userclose");
}

void GpsClient::LoadGpsCredentials()
{
    QVariant user, password;
    Statement st(
        DEVanto::instance().ConnectionVanto(),
        QStringLiteral("SELECT TARN_UserID, TARN_Password FROM Groups WHERE Group_ID = ?"));
    st.bind(1, household().CurrentGroupId);
    if (st.step()) {
        user = st.raw(0);
        password = st.raw(1);
    }
    // A group without a row leaves both values null and so gets the same messages as a NULL
    // column. The copies in m_userId and m_password then stay as they were.
    if (user.isNull() || password.isNull()) {
        msgBox(GpsText::tr("No EDCU User ID or Password found!"), MsgButtons::Ok, MsgIcon::Warning);
        msgBox(GpsText::tr(
                   "Please use the menu 'Change EDCU Info' to input the required information if "
                   "you want to see GPS data."),
               MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    m_userId = user.toString();
    m_password = password.toString();
}

// Reads the credentials anew each time, so a change in the database counts at the next login. A
// 2xx answer alone is not enough: a body containing "Nickname" is taken as a refusal.
bool GpsClient::GpsServerLogin()
{
    LoadGpsCredentials();
    const GpsReply r = request(GpsLoginPath(m_userId, m_password));
    // An error page is no login: only an answer of the server counts.
    if (!r.sent || r.status < 200 || r.status > 299) {
        msgBox(GpsText::tr("Login to server unsuccessful.") + QStringLiteral("\r\n") +
                   GpsText::tr("You may not have an active Internet connection.") +
                   QStringLiteral("\r\n") + GpsText::tr("Or the server may have a problem."),
               MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // Logged before the refusal test, so refused logins are recorded too; answers outside 2xx
    // never get here.
    if (m_log)
        m_log(r.body);
    if (r.body.contains("Nickname")) {
        msgBox(GpsText::tr("Login to server unsuccessful.") + QStringLiteral("\r\n") +
                   GpsText::tr("The EDCU ID or Password may be not correct.") +
                   QStringLiteral("\r\n") +
                   GpsText::tr("Please go to the menu 'Change EDCU Info to input the correct "
                               "information.'"),
               MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return true;
}

void GpsClient::GpsServerLogout()
{
    request(GpsLogoutPath());
}

// Only a success is remembered for good. After a failed try the next call logs in again, with its
// message boxes.
bool GpsClient::EnsureLoggedIn()
{
    if (m_loginTried && m_loggedIn)
        return true;
    m_loggedIn = GpsServerLogin();
    m_loginTried = true;
    household().GpsLoginTried = true;
    return m_loggedIn;
}

void GpsClient::LogoutAtExit()
{
    if (!m_loggedIn)
        return;
    // Nothing waits for the answer: the program is ending.
    const GpsSettings kept = settings();
    GpsSettings quick = kept;
    // qMin only ever shortens: 30000 ms becomes 2000, while 1500 stays 1500.
    quick.timeoutMs = qMin(quick.timeoutMs, ExitLogoutMs);
    quick.deadlineMs = qMin(quick.deadlineMs, ExitLogoutMs);
    setSettings(quick);
    m_quiet = true;
    GpsServerLogout();
    m_quiet = false;
    setSettings(kept);
    m_loggedIn = false;
}

} // namespace vanto
