#pragma once

#include <QString>

namespace vanto {

// The installation's settings for the GPS data server, read from the
// [GpsServer] group of vanto.ini beside the database.
struct GpsSettings
{
    // Base address of the server: "http://host[:port]" or "https://...". A
    // bare host name (the Host setting as shipped) means http on port 80.
    QString address = QStringLiteral("http://127.0.0.1");
    // The web account sent when the server answers 401.
    QString webUser = QStringLiteral("IUSR_VORTAN1");
    QString webPassword;
    // Connect, send and receive time-out: the longest wait for a byte.
    int timeoutMs = 30000;
    // The longest a whole request may take, however steadily bytes arrive.
    int deadlineMs = 120000;
    // The largest answer read: a week of points logged once a second
    // (604,800 records of at most 200 bytes) fits.
    static constexpr qint64 WeekOfPointsBytes = qint64(128) << 20;
    qint64 maxAnswerBytes = WeekOfPointsBytes;
    // A CA bundle for a server whose certificate is not signed by a CA the
    // system knows (tests); empty: the system's.
    QString caFile;

    static GpsSettings fromFile(const QString &iniPath);
    // vanto.ini beside the data-access object's database file.
    static GpsSettings fromInstallation();
    static QString normalizedAddress(const QString &host);
};

} // namespace vanto
