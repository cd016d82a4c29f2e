#pragma once

#include "GpsBodySink.h"
#include "GpsSettings.h"
#include "GpsStatus.h"
#include "util/Seam.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vanto {

// The outcome of one request.
struct GpsReply
{
    bool sent = false; // an HTTP answer arrived
    long status = 0;   // its status code
    QByteArray body;
    QString failure; // the status text of a failure, "" when none
};

// The program's client of the GPS data server: one HTTP client for the run
// (its cookies and open connection serve every request), the household's
// credentials and the login state of the run. Requests run on the window
// thread; pending window events are processed while they wait, so the window
// keeps painting, and a second request cannot start while one runs.
class GpsClient
{
public:
    GpsClient();
    ~GpsClient();
    GpsClient(const GpsClient &) = delete;
    GpsClient &operator=(const GpsClient &) = delete;

    // The client in force: the run's own unless another is installed (a
    // test installs one at program start).
    static GpsClient &instance();
    static Seam<GpsClient *> &instanceSeam();

    // Settings are read from vanto.ini at the first request unless given.
    void setSettings(const GpsSettings &settings);
    const GpsSettings &settings();
    // Not owned; nullptr: show nothing.
    void setStatus(GpsStatus *status);
    GpsStatus *status() const { return m_status == &m_noStatus ? nullptr : m_status; }
    // Every login answer is appended here while set (the exchange log).
    void setExchangeLog(std::function<void(const QByteArray &)> log);

    // One GET of path; the body, or "" when the request failed.
    GpsReply request(const QString &path) { return request(path, {}); }
    // The same with the body handed to sink as it arrives instead of kept
    // (only the body of the answer that is the outcome; the reply's body is
    // empty). When the request fails, what the sink took was not the answer.
    // The person's input waits meanwhile: the sink may be storing.
    GpsReply request(const QString &path, const GpsBodySink &sink);
    QByteArray GpsServerGet(const QString &path) { return request(path).body; }

    void LoadGpsCredentials();
    bool GpsServerLogin();
    void GpsServerLogout();

    // The copies of the household's credentials made at the last login.
    QString GpsUserId() const { return m_userId; }
    QString GpsPassword() const { return m_password; }
    bool GpsLoginTried() const { return m_loginTried; }
    bool GpsLoggedIn() const { return m_loggedIn; }
    // Logs in unless a login of this run succeeded; remembers the try.
    bool EnsureLoggedIn();
    // Logs out when a login of this run succeeded; errors are ignored, and
    // the request is given up after ExitLogoutMs.
    void LogoutAtExit();
    static constexpr int ExitLogoutMs = 2000;

    // How many times a request answered with 401 is sent again with the web
    // account before it is given up.
    static constexpr int MaxAuthResends = 2;

    // Back to the state at program start (tests): no login, no cookies.
    void reset();

private:
    struct Impl;
    Impl *d;
    GpsSettings m_settings;
    bool m_haveSettings = false;
    GpsStatus m_noStatus;
    GpsStatus *m_status = &m_noStatus;
    std::function<void(const QByteArray &)> m_log;
    QString m_userId, m_password;
    bool m_loginTried = false, m_loggedIn = false;
    bool m_busy = false;
    bool m_quiet = false; // no box: the program is ending
};

// The run's client, by the names the rest of the program uses.
inline QByteArray GpsServerGet(const QString &path)
{
    return GpsClient::instance().GpsServerGet(path);
}
inline void LoadGpsCredentials()
{
    GpsClient::instance().LoadGpsCredentials();
}
inline bool GpsServerLogin()
{
    return GpsClient::instance().GpsServerLogin();
}
inline void GpsServerLogout()
{
    GpsClient::instance().GpsServerLogout();
}

// The request paths, values percent-encoded.
QString GpsLoginPath(const QString &userId, const QString &password);
QString GpsLogoutPath();

} // namespace vanto
