/*
 * Builds a demo data folder and then describes it in words. makeDemoFolder settles the language
 * first, makes the folder, has the survey file created with one login row per household, and fills
 * in the households' data inside one transaction. The settings and the GPS data follow once that
 * data is committed. The DemoFolder it returns carries the paths, the logins and whether the
 * settings were written, and describeDemoFolder makes its text from these alone, without looking
 * at the disk.
 */
#include "DemoFolder.h"

#include "DemoGpsData.h"
#include "DemoUploadSettings.h"
#include "SurveyFile.h"
#include "util/Clock.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>

namespace vanto::admin {

namespace {

// Returns false, touching nothing, when the file is already there, and true once new settings have
// reached the disk.
bool writeSettings(const QString &path, const QString &language)
{
    if (QFileInfo::exists(path))
        return false;
    // Made empty and private first: it holds the demo's passwords, and
    // QSettings keeps the rights of the file it rewrites.
    if (!makeOwnerOnlyFile(path))
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("Survey/Language"), language);
    s.setValue(QStringLiteral("Survey/SuggestUsualWeek"), true);
    s.setValue(QStringLiteral("Survey/SuggestedTripMinutes"), 15);
    s.setValue(QStringLiteral("GpsServer/Host"), QStringLiteral("127.0.0.1"));
    writeDemoUploadSettings(s);
    // QSettings holds changes back, so they are written here, where status() can still report a
    // failure; the destructor would write them with nobody to ask.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
    return true;
}

void writeGpsData(const QString &path)
{
    QFile f(path);
    // The order of the three conditions matters: the file is private before it is opened, and open
    // before it is written. write() gives -1 on failure.
    if (!makeOwnerOnlyFile(path) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QJsonDocument(demoGpsData(Clock::now())).toJson(QJsonDocument::Compact)) < 0)
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
}

} // namespace

DemoFolder makeDemoFolder(const QString &dir, const QString &language)
{
    // Checked before the disk is touched, so an unknown language leaves no folder behind.
    const bool spanish = language == QLatin1String("es");
    if (!spanish && language != QLatin1String("en"))
        throw AdminError(QStringLiteral("There is no demo in the language %1.").arg(language));
    // A demo folder is a household's data folder, with its passwords.
    if (!makeOwnerOnlyFolder(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    DemoFolder folder;
    folder.databasePath = QDir(dir).filePath(QStringLiteral("vanto.mdb"));
    folder.settingsPath = QDir(dir).filePath(QStringLiteral("vanto.ini"));
    folder.language = language;
    folder.households = spanish ? spanishDemoHouseholds() : demoHouseholds();

    QList<HouseholdLogin> logins;
    for (const DemoHousehold &h : folder.households)
        logins.append(h.login);
    // The Spanish household answers with the Spanish catalogue (same ids).
    createSurveyFile(folder.databasePath, logins, language);
    restrictToOwner(folder.databasePath);
    // createSurveyFile stays outside this try: when it refuses because a vanto.mdb is already
    // there, the handler below must not remove that file. The transaction and the connection live
    // inside, so both are destroyed before the handler runs.
    try {
        Connection db;
        db.open(folder.databasePath);
        Transaction tx(db);
        if (spanish)
            writeSpanishDemoHouseholds(db, Clock::now());
        else
            writeDemoHouseholds(db, Clock::now());
        tx.commit();
    } catch (const SqliteError &e) {
        // A file left here without its households would make the next attempt in this folder
        // refuse.
        QFile::remove(folder.databasePath);
        throw AdminError(
            QStringLiteral("Could not fill in %1: %2").arg(folder.databasePath, e.message()));
    }
    folder.settingsWritten = writeSettings(folder.settingsPath, language);
    folder.gpsDataPath = QDir(dir).filePath(QStringLiteral("gps-server.json"));
    writeGpsData(folder.gpsDataPath);
    return folder;
}

QString describeDemoFolder(const DemoFolder &folder)
{
    const bool spanish = folder.language == QLatin1String("es");
    // One arg call fills all three places at once, so a "%2" inside the path is not taken for a
    // placeholder.
    QString out = QStringLiteral("Made %1 with %2 (%3).\n")
                      .arg(folder.databasePath,
                           folder.households.size() == 1
                               ? QStringLiteral("one demo household")
                               : QStringLiteral("%1 demo households").arg(folder.households.size()),
                           spanish ? QStringLiteral("Spanish edition: Language=es")
                                   : QStringLiteral("English edition"));
    out += folder.settingsWritten
               ? QStringLiteral("Wrote the settings for the local demo servers to %1.\n")
                     .arg(folder.settingsPath)
               : QStringLiteral("Kept the existing settings in %1.\n").arg(folder.settingsPath);
    // The login window's "Group Id" box takes the household's User_ID; the
    // Group_ID only numbers the household inside the file ("list" shows it).
    out += QStringLiteral("\nLog in with the numbers the login window asks for:\n");
    for (const DemoHousehold &h : folder.households)
        out += QStringLiteral("  Group Id %1, Password %2: %3\n")
                   .arg(h.login.userId)
                   .arg(h.login.password)
                   .arg(h.purpose);
    return out;
}

} // namespace vanto::admin
