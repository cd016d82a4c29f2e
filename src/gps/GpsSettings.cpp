/*
 * Turns the [GpsServer] group of an ini file into a settings object. Reading starts from the
 * struct's defaults, and the host passes through normalizedAddress before it is kept.
 */
#include "GpsSettings.h"

#include "database/DEVanto.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vanto {

QString GpsSettings::normalizedAddress(const QString &host)
{
    QString a = host.trimmed();
    while (a.endsWith(QLatin1Char('/')))
        a.chop(1);
    if (!a.contains(QLatin1String("://")))
        a.prepend(QLatin1String("http://"));
    return a;
}

GpsSettings GpsSettings::fromFile(const QString &iniPath)
{
    GpsSettings g;
    QSettings s(iniPath, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("GpsServer"));
    g.address = normalizedAddress(s.value(QStringLiteral("Host"), g.address).toString());
    g.webUser = s.value(QStringLiteral("WebUser"), g.webUser).toString();
    g.webPassword = s.value(QStringLiteral("WebPassword")).toString();
    bool ok = false;
    const int t = s.value(QStringLiteral("TimeoutMs")).toInt(&ok);
    // A missing or non-numeric value clears ok, and zero or a negative number fails the second
    // test, so the default of 30000 stays.
    if (ok && t > 0)
        g.timeoutMs = t;
    const int deadline = s.value(QStringLiteral("DeadlineMs")).toInt(&ok);
    if (ok && deadline > 0)
        g.deadlineMs = deadline;
    g.caFile = s.value(QStringLiteral("CaFile")).toString();
    return g;
}

GpsSettings GpsSettings::fromInstallation()
{
    const QDir dir = QFileInfo(DEVanto::instance().databasePath()).absoluteDir();
    return fromFile(dir.filePath(QStringLiteral("vanto.ini")));
}

} // namespace vanto
