#include "UploadSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vanto {

namespace {

// QSettings reads "false", "0", "no" and "off" the same way for the staff.
bool readFlag(const QSettings &s, const QString &key, bool defaultValue)
{
    const QString text = s.value(key).toString().trimmed().toLower();
    if (text.isEmpty())
        return defaultValue;
    return text == u"1" || text == u"true" || text == u"yes" || text == u"on";
}

// QSettings reads an unquoted value with commas as a list; a password may
// hold commas, so the parts are joined back.
QString readText(const QSettings &s, const QString &key)
{
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace

QString UploadSettings::settingsPathFor(const QString &databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("vanto.ini"));
}

UploadSettings UploadSettings::load(const QString &iniPath)
{
    const QSettings s(iniPath, QSettings::IniFormat);
    UploadSettings u;
    u.host = readText(s, QStringLiteral("Upload/Host")).trimmed();
    const QString portText = s.value(QStringLiteral("Upload/Port")).toString().trimmed();
    if (!portText.isEmpty()) {
        bool ok = false;
        const int port = portText.toInt(&ok);
        u.port = ok ? port : -1;
    }
    u.user = s.value(QStringLiteral("Upload/User")).toString().trimmed();
    if (u.user.isEmpty())
        u.user = QStringLiteral("vanto");
    u.password = readText(s, QStringLiteral("Upload/Password"));
    u.archivePassword = readText(s, QStringLiteral("Upload/ArchivePassword"));
    u.passive = readFlag(s, QStringLiteral("Upload/Passive"), false);
    u.tls = readFlag(s, QStringLiteral("Upload/Tls"), false);
    u.autoSend = readFlag(s, QStringLiteral("Upload/AutoSend"), false);
    const QString caFile = readText(s, QStringLiteral("Upload/CaFile")).trimmed();
    if (!caFile.isEmpty())
        u.caFile = QDir::cleanPath(QFileInfo(iniPath).absoluteDir().absoluteFilePath(caFile));
    return u;
}

QString UploadSettings::problem() const
{
    if (host.isEmpty())
        return QStringLiteral("Upload/Host");
    if (port < 1 || port > 65535)
        return QStringLiteral("Upload/Port");
    if (password.isEmpty())
        return QStringLiteral("Upload/Password");
    if (archivePassword.isEmpty())
        return QStringLiteral("Upload/ArchivePassword");
    // A bundle named but not there would only show as a certificate that
    // cannot be checked; the staff are better told which key to mend.
    if (!caFile.isEmpty() && !QFileInfo(caFile).isFile())
        return QStringLiteral("Upload/CaFile");
    return {};
}

} // namespace vanto
