/*
 * Sets up a folder with a survey database for one household login and the settings file that goes
 * with it. The settings are the template's, if one is given, plus the household's own archive
 * password. Checks come before anything is created, then the database, then the settings.
 */
#include "HouseholdBox.h"

#include "ArchivePasswords.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace vanto::admin {

HouseholdBox prepareHouseholdBox(const QString &dir, const HouseholdLogin &login,
                                 const QByteArray &surveyKey, const QString &settingsTemplate)
{
    if (!makeOwnerOnlyFolder(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    HouseholdBox box{QDir(dir).filePath(QStringLiteral("vanto.mdb")),
                     QDir(dir).filePath(QStringLiteral("vanto.ini"))};
    // Checked before the database is created, so a folder that already has settings is refused
    // with its files untouched.
    if (QFile::exists(box.settingsPath))
        throw AdminError(QStringLiteral("%1 exists already.").arg(box.settingsPath));
    if (!settingsTemplate.isEmpty() && !QFile::exists(settingsTemplate))
        throw AdminError(QStringLiteral("There is no settings file %1.").arg(settingsTemplate));
    createSurveyFile(box.databasePath, {login});
    restrictToOwner(box.databasePath);

    {
        // Made empty and private first: the password is never readable by
        // others, not even for a moment.
        QFile ini(box.settingsPath);
        if (!ini.open(QIODevice::WriteOnly) ||
            !ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            QFile::remove(box.databasePath);
            throw AdminError(QStringLiteral("Could not write %1.").arg(box.settingsPath));
        }
    }
    QSettings out(box.settingsPath, QSettings::IniFormat);
    if (!settingsTemplate.isEmpty()) {
        const QSettings in(settingsTemplate, QSettings::IniFormat);
        for (const QString &k : in.allKeys())
            out.setValue(k, in.value(k));
    }
    // Set after the template's keys are copied, so it replaces an archive password the template
    // may hold.
    out.setValue(QStringLiteral("Upload/ArchivePassword"),
                 householdArchivePassword(surveyKey, login.groupId));
    // QSettings otherwise writes at a later time; sync() forces it now, so status() can report a
    // failed write and both files can be removed.
    out.sync();
    if (out.status() != QSettings::NoError) {
        QFile::remove(box.databasePath);
        QFile::remove(box.settingsPath);
        throw AdminError(QStringLiteral("Could not write %1.").arg(box.settingsPath));
    }
    return box;
}

} // namespace vanto::admin
