#pragma once

#include <QString>
#include <functional>

typedef void CURL;

namespace vanto {

// Where and how to send: host, port and account from the settings.
struct FtpTarget
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool passive = false;
    // Explicit FTPS (AUTH TLS) with certificate checks; always passive, as
    // firewalls cannot follow an encrypted PORT command.
    bool tls = false;
    // Certificates to trust besides the system's (a PEM file); empty: the
    // system's only.
    QString caFile;
    // How long to wait for the server to answer or to take more bytes.
    int connectTimeoutSeconds = 30;
    int stallSeconds = 60;
};

// Opens the Internet layer (libcurl) once for the whole run; false when it
// cannot be used. Safe to call again.
bool openInternetLayer();

// One FTP connection to the survey server, opened by connect() and closed
// by close() or the destructor. Blocking: the send dialog runs it on a
// worker thread. Error numbers are libcurl's codes; errorText() never holds
// the password (credentials go to libcurl apart from the URL). The steps
// (connected, TLS, login, bytes sent, size check) go to the step log, a line
// at a time, on the calling thread; a command's password never does.
class FtpUpload
{
public:
    // Bytes sent so far and in all; false aborts the transfer.
    using Progress = std::function<bool(qint64 sent, qint64 total)>;
    using StepLog = std::function<void(const QString &line)>;

    // Our own error number for a stored file whose size is not the archive's.
    static constexpr int SizeMismatch = 10000;

    explicit FtpUpload(FtpTarget target);
    ~FtpUpload();
    void setStepLog(StepLog log) { m_log = std::move(log); }
    FtpUpload(const FtpUpload &) = delete;
    FtpUpload &operator=(const FtpUpload &) = delete;

    // Opens a new connection and logs in, closing one left open before.
    bool connect(const Progress &keepGoing = {});
    // Stores localFile under remoteName in the account's folder, binary,
    // replacing a file of that name, then checks that the server holds as
    // many bytes as were sent.
    bool upload(const QString &localFile, const QString &remoteName, const Progress &progress = {});
    // The size of a file on the server; -1 when it cannot be read.
    qint64 remoteSize(const QString &remoteName);
    void close();

    int errorNumber() const { return m_error; }
    QString errorText() const { return m_errorText; }
    // The server's last FTP reply code; 0 before it said anything.
    int replyCode() const { return m_reply; }
    // What libcurl reports while it works; the steps worth keeping go to the
    // step log.
    void trace(int kind, const char *data, size_t size);

private:
    void prepare(const QString &remoteName);
    bool perform();
    void log(const QString &line);
    void reply(const QByteArray &line);

    FtpTarget m_target;
    CURL *m_curl = nullptr;
    int m_error = 0;
    int m_reply = 0;
    QString m_errorText;
    Progress m_progress;
    StepLog m_log;
    // What the trace has seen on the current connection.
    QByteArray m_lastCommand;
    bool m_greeted = false;
    bool m_tlsLogged = false;
    char m_errorBuffer[256] = {};
};

} // namespace vanto
