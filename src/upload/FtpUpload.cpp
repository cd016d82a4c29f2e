/*
 * Sends a file over FTP or FTPS through one libcurl easy handle, and counts it as sent only when
 * the server reports the same size. connect() logs in without a transfer; upload() and
 * remoteSize() connect by themselves when no handle is open. A request runs prepare(), then sets
 * its own few options, then perform(), which records the error and the reply. While perform()
 * blocks, libcurl calls back for file bytes, progress and trace data, which trace() and reply()
 * turn into step log lines.
 */
#include "FtpUpload.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace vanto {

namespace {

// libcurl also calls this while it waits for the server, so a stop works before the first byte is
// sent. An empty Progress lets the transfer run on. The total can be 0 when nothing is being
// uploaded, so a callback must check it before dividing.
int xferInfo(void *clientp, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    const auto *progress = static_cast<const FtpUpload::Progress *>(clientp);
    if (*progress && !(*progress)(ulnow, ultotal))
        return 1; // aborts the transfer
    return 0;
}

// A return of 0 tells libcurl that the file has ended. A read error gives -1, which as a size_t
// would be a huge count, so it becomes an abort instead.
size_t readFile(char *buffer, size_t size, size_t count, void *userdata)
{
    auto *file = static_cast<QFile *>(userdata);
    const qint64 n = file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// Claims the full size: a smaller count would make libcurl fail the transfer with a write error.
size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

int debugTrace(CURL *, curl_infotype kind, char *data, size_t size, void *userptr)
{
    static_cast<FtpUpload *>(userptr)->trace(int(kind), data, size);
    return 0;
}

// tls is tested first because prepare() makes a TLS connection passive whatever the passive flag
// says.
QString describe(const FtpTarget &t)
{
    if (t.tls)
        return QStringLiteral("FTPS with AUTH TLS, passive");
    return t.passive ? QStringLiteral("FTP, passive") : QStringLiteral("FTP, active");
}

} // namespace

bool openInternetLayer()
{
    // call_once keeps concurrent first calls from initialising libcurl twice. The result is kept,
    // so a failed start is not tried again.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

FtpUpload::FtpUpload(FtpTarget target) : m_target(std::move(target)) {}

FtpUpload::~FtpUpload()
{
    // The trace can still run during the cleanup, so whatever the step log writes to must outlive
    // this object.
    close();
}

// Does nothing when already closed. The error fields stay as they are, so a failed connect() can
// still be explained afterwards.
void FtpUpload::close()
{
    if (m_curl)
        curl_easy_cleanup(m_curl); // sends QUIT and closes the connection
    m_curl = nullptr;
}

// Call this before setting a request's own options, since the reset wipes them. The reset keeps
// the live connection, so the next request can go on without a new login. The name is put into the
// URL last: escaped as "a%20b", its %20 would be taken for a place marker by a later arg().
void FtpUpload::prepare(const QString &remoteName)
{
    CURL *c = m_curl;
    curl_easy_reset(c);
    // The name is a path segment of its own, escaped; the account's
    // credentials are options, never part of the URL.
    const QString url = QStringLiteral("%1://%2:%3/%4")
                            .arg(QStringLiteral("ftp"), m_target.host)
                            .arg(m_target.port)
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(remoteName)));
    // libcurl copies string options, so these temporaries may die at once. The error buffer and
    // callback data are kept as pointers into this object.
    curl_easy_setopt(c, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, m_target.user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_target.password.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Signals are process-wide and this can run on a worker thread, so libcurl must not use them
    // for its time-outs.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_target.connectTimeoutSeconds));
    // One limit covers three waits: for a reply, for the server to open an active data connection
    // (60 seconds become 60000 ms), and for a transfer below 1 byte a second. The whole transfer
    // has no limit, so a slow but moving upload may go on.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_target.stallSeconds));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, long(m_target.stallSeconds) * 1000L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_target.stallSeconds));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L); // binary
    // Active FTP ("-": the address of the control connection) unless the
    // installation asks for passive or for TLS.
    const bool passive = m_target.passive || m_target.tls;
    // A null selects passive mode.
    curl_easy_setopt(c, CURLOPT_FTPPORT, passive ? nullptr : "-");
    if (m_target.tls) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        // AUTH TLS first: libcurl's default AUTH SSL is refused by strict
        // servers.
        curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        // TLS 1.2: vsftpd 3.0.3 (Debian's) loses the end of an upload sent
        // over TLS 1.3 about every other time, as libcurl closes the data
        // connection with the server's session tickets unread.
        curl_easy_setopt(c, CURLOPT_SSLVERSION,
                         long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_target.caFile.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(m_target.caFile).constData());
    }
    // Without this, xferInfo is not called and a transfer cannot be stopped.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, xferInfo);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_progress);
    // By default libcurl would write received data to standard output.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, debugTrace);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, this);
    // libcurl calls debugTrace only in verbose mode; the step log's server replies depend on it.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
}

void FtpUpload::log(const QString &line)
{
    if (m_log)
        m_log(line);
}

// The data has no closing zero, so size must be used. File contents and raw TLS bytes fall to the
// default case and are not logged.
void FtpUpload::trace(int kind, const char *data, size_t size)
{
    const QByteArray text = QByteArray(data, qsizetype(size)).trimmed();
    switch (curl_infotype(kind)) {
    case CURLINFO_HEADER_OUT:
        // Only the command's name: PASS carries the password.
        m_lastCommand = text.left(text.indexOf(' ')).toUpper();
        break;
    case CURLINFO_HEADER_IN:
        for (const QByteArray &line : text.split('\n'))
            reply(line.trimmed());
        break;
    case CURLINFO_TEXT:
        // TLS data connections can report this text again; only the first after connect() is
        // logged. sizeof counts the closing zero, so 22 - 1 skips the prefix's 21 characters.
        if (!m_tlsLogged && text.startsWith("SSL connection using ")) {
            m_tlsLogged = true;
            log(QStringLiteral("TLS established: ") +
                QString::fromUtf8(text.mid(int(sizeof "SSL connection using ") - 1)));
        }
        break;
    default:
        break;
    }
}

// One line of a reply: the last line of a reply ("NNN text") is the one
// that counts.
void FtpUpload::reply(const QByteArray &line)
{
    // "230-Welcome" is skipped as part of a longer reply; "230 Logged in" and a bare "230" pass.
    if (line.size() < 3 || (line.size() > 3 && line.at(3) != ' '))
        return;
    bool ok = false;
    const int code = line.left(3).toInt(&ok);
    if (!ok)
        return;
    const QString said = QString::fromUtf8(line.left(200));
    // The server speaks first, so the first complete reply is its greeting and answers no command.
    if (!m_greeted) {
        m_greeted = true;
        log(QStringLiteral("Connected: ") + said);
        return;
    }
    const QByteArray &cmd = m_lastCommand;
    if (cmd == "AUTH") {
        log(code == 234 ? QStringLiteral("AUTH TLS accepted: ") + said
                        : QStringLiteral("AUTH TLS refused: ") + said);
    } else if (cmd == "USER" || cmd == "PASS" || cmd == "ACCT") {
        // A 331 after USER only asks for the password, so it is logged as neither.
        if (code == 230 || code == 202)
            log(QStringLiteral("Login accepted: ") + said);
        else if (code >= 400)
            log(QStringLiteral("Login refused: ") + said);
    } else if (cmd == "STOR") {
        // A 150 only announces the transfer and is not logged; a 226 confirms it.
        if (code >= 200 && code < 300)
            log(QStringLiteral("Transfer confirmed: ") + said);
        else if (code >= 400)
            log(QStringLiteral("Transfer not taken: ") + said);
    }
}

bool FtpUpload::perform()
{
    m_errorBuffer[0] = 0;
    const CURLcode rc = curl_easy_perform(m_curl);
    long reply = 0;
    // A request that got no reply leaves the earlier code in m_reply; connect() is what sets it
    // back to 0.
    if (curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &reply) == CURLE_OK && reply > 0)
        m_reply = int(reply);
    m_error = int(rc);
    m_errorText = rc == CURLE_OK     ? QString()
                  : m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer)
                                     : QString::fromUtf8(curl_easy_strerror(rc));
    if (rc != CURLE_OK)
        log(QStringLiteral("Failed: libcurl %1 (%2), last reply %3")
                .arg(m_error)
                .arg(m_errorText)
                .arg(m_reply));
    return rc == CURLE_OK;
}

bool FtpUpload::connect(const Progress &keepGoing)
{
    close();
    m_curl = curl_easy_init();
    if (!m_curl) {
        m_error = int(CURLE_FAILED_INIT);
        m_errorText = QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
        return false;
    }
    m_reply = 0;
    m_lastCommand.clear();
    m_greeted = false;
    m_tlsLogged = false;
    log(QStringLiteral("Connecting to %1 port %2 (%3)")
            .arg(m_target.host)
            .arg(m_target.port)
            .arg(describe(m_target)));
    // The account's folder without a transfer: connects and logs in.
    m_progress = keepGoing;
    // With an empty name the URL ends in a slash and means the folder itself.
    prepare(QString());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    const bool ok = perform();
    // The callback may refer to the caller's locals, so it must not be kept after the request.
    m_progress = {};
    if (!ok)
        close();
    return ok;
}

bool FtpUpload::upload(const QString &localFile, const QString &remoteName,
                       const Progress &progress)
{
    if (!m_curl && !connect())
        return false;
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = int(CURLE_READ_ERROR);
        m_errorText = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    log(QStringLiteral("Sending %1: %2 bytes").arg(remoteName).arg(size));
    m_progress = progress;
    prepare(remoteName);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readFile);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &file);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    const bool sent = perform();
    // Cleared before the size check, which would otherwise report through the upload's callback.
    m_progress = {};
    curl_off_t uploaded = 0;
    curl_easy_getinfo(m_curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    log(QStringLiteral("Sent %1 of %2 bytes").arg(qint64(uploaded)).arg(size));
    if (!sent)
        return false;

    // The server may have ended the file early and still said OK: only the
    // whole archive on the server counts as sent.
    const qint64 stored = remoteSize(remoteName);
    if (stored >= 0)
        log(QStringLiteral("Size check: the server holds %1 of %2 bytes%3")
                .arg(stored)
                .arg(size)
                .arg(stored == size ? QString() : QStringLiteral(", not the same")));
    // With 1000 bytes sent and 900 stored, the error becomes SizeMismatch. A size of -1 fails here
    // too, but a time-out while asking stays a time-out.
    if (stored != size) {
        // A file the server cannot find is one it did not keep; a link lost
        // while asking keeps its own error.
        if (m_error == 0 || m_error == CURLE_REMOTE_FILE_NOT_FOUND) {
            m_error = SizeMismatch;
            m_errorText = QStringLiteral("the server holds %1 of %2 bytes").arg(stored).arg(size);
        }
        return false;
    }
    return true;
}

qint64 FtpUpload::remoteSize(const QString &remoteName)
{
    if (!m_curl && !connect())
        return -1;
    prepare(remoteName);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    if (!perform())
        return -1;
    // libcurl also gives -1 for an unknown length, so a successful request can still return -1.
    curl_off_t length = -1;
    if (curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
        return -1;
    return qint64(length);
}

} // namespace vanto
