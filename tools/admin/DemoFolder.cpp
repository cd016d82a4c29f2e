#include "DemoFolder.h"

#include "DemoGpsData.h"
#include "DemoUploadSettings.h"
#include "SurveyFile.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>

namespace vanto::admin {

namespace {

bool writeSettings(const QString &path)
{
    if (QFileInfo::exists(path))
        return false;
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("GpsServer/Host"), QStringLiteral("127.0.0.1"));
    writeDemoUploadSettings(s);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
    return true;
}

void writeGpsData(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(demoGpsData(Clock::now())).toJson(QJsonDocument::Compact)) < 0)
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
}

} // namespace

DemoFolder makeDemoFolder(const QString &dir)
{
    if (!QDir().mkpath(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    DemoFolder folder;
    folder.databasePath = QDir(dir).filePath(QStringLiteral("vanto.mdb"));
    folder.settingsPath = QDir(dir).filePath(QStringLiteral("vanto.ini"));
    folder.households = demoHouseholds();

    QList<HouseholdLogin> logins;
    for (const DemoHousehold &h : folder.households)
        logins.append(h.login);
    createSurveyFile(folder.databasePath, logins);
    try {
        Connection db;
        db.open(folder.databasePath);
        Transaction tx(db);
        writeDemoHouseholds(db, Clock::now());
        tx.commit();
    } catch (const SqliteError &e) {
        QFile::remove(folder.databasePath);
        throw AdminError(
            QStringLiteral("Could not fill in %1: %2").arg(folder.databasePath, e.message()));
    }
    folder.settingsWritten = writeSettings(folder.settingsPath);
    folder.gpsDataPath = QDir(dir).filePath(QStringLiteral("gps-server.json"));
    writeGpsData(folder.gpsDataPath);
    return folder;
}

QString describeDemoFolder(const DemoFolder &folder)
{
    QString out = QStringLiteral("Made %1 with three demo households.\n").arg(folder.databasePath);
    out += folder.settingsWritten
               ? QStringLiteral("Wrote the settings for the local demo servers to %1.\n")
                     .arg(folder.settingsPath)
               : QStringLiteral("Kept the existing settings in %1.\n").arg(folder.settingsPath);
    // The login window's "Group Id" box takes the household's user id (the
    // number on the CD box), not its Group_ID: print what is typed there.
    out += QStringLiteral("\nLog in with (Group Id box / Password box):\n");
    for (const DemoHousehold &h : folder.households)
        out += QStringLiteral("  %1 / %2  (household %3) %4\n")
                   .arg(h.login.userId)
                   .arg(h.login.password)
                   .arg(h.login.groupId)
                   .arg(h.purpose);
    return out;
}

} // namespace vanto::admin
