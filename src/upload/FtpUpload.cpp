#include "FtpUpload.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace vanto {

namespace {

int xferInfo(void *clientp, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    const auto *progress = static_cast<const FtpUpload::Progress *>(clientp);
    if (*progress && !(*progress)(ulnow, ultotal))
        return 1; // aborts the transfer
    return 0;
}

size_t readFile(char *buffer, size_t size, size_t count, void *userdata)
{
    auto *file = static_cast<QFile *>(userdata);
    const qint64 n = file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

} // namespace

bool openInternetLayer()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

FtpUpload::FtpUpload(FtpTarget target) : m_target(std::move(target)) {}

FtpUpload::~FtpUpload()
{
    close();
}

void FtpUpload::close()
{
    if (m_curl)
        curl_easy_cleanup(m_curl); // sends QUIT and closes the connection
    m_curl = nullptr;
}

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
    curl_easy_setopt(c, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, m_target.user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_target.password.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_target.connectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_target.stallSeconds));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, long(m_target.stallSeconds) * 1000L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_target.stallSeconds));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L); // binary
    // Active FTP ("-": the address of the control connection) unless the
    // installation asks for passive or for TLS.
    const bool passive = m_target.passive || m_target.tls;
    curl_easy_setopt(c, CURLOPT_FTPPORT, passive ? nullptr : "-");
    if (m_target.tls) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_target.caFile.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(m_target.caFile).constData());
    }
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, xferInfo);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_progress);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
}

bool FtpUpload::perform()
{
    m_errorBuffer[0] = 0;
    const CURLcode rc = curl_easy_perform(m_curl);
    m_error = int(rc);
    m_errorText = rc == CURLE_OK     ? QString()
                  : m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer)
                                     : QString::fromUtf8(curl_easy_strerror(rc));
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
    // The account's folder without a transfer: connects and logs in.
    m_progress = keepGoing;
    prepare(QString());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    const bool ok = perform();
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
    m_progress = progress;
    prepare(remoteName);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readFile);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &file);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    const bool sent = perform();
    m_progress = {};
    if (!sent)
        return false;

    // The server may have ended the file early and still said OK: only the
    // whole archive on the server counts as sent.
    const qint64 stored = remoteSize(remoteName);
    if (stored != size) {
        if (m_error == 0) {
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
    curl_off_t length = -1;
    if (curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
        return -1;
    return qint64(length);
}

} // namespace vanto
