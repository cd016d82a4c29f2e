#include "SurveyFileImport.h"

#include "SurveyFileSearch.h"
#include "database/DEVanto.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vanto {

namespace {

const QString SettingsName = QStringLiteral("vanto.ini");

} // namespace

SurveyFileImport::SurveyFileImport(const QString &dataFolder, Check check)
    : m_folder(dataFolder), m_check(std::move(check))
{
}

QString SurveyFileImport::targetPath() const
{
    return QDir(m_folder).filePath(QLatin1String(SurveyFileSearch::FileName));
}

QString SurveyFileImport::startupCheck(const QString &path)
{
    try {
        DEVanto db(path);
        db.openConnection();
    } catch (const DatabaseOpenError &e) {
        return e.message();
    }
    return {};
}

SurveyFileImport::Result SurveyFileImport::take(const QString &chosenFile) const
{
    if (chosenFile.isEmpty())
        return {};
    const QFileInfo chosen(chosenFile);
    // The household's files alone live there: the folder is its own.
    if (!makeOwnerOnlyFolder(m_folder)) {
        return {false, tr("Vanto cannot make its data folder %1.\r\n\r\nPlease ask the survey "
                          "staff for help.")
                           .arg(QDir::toNativeSeparators(m_folder))};
    }
    if (QFileInfo::exists(targetPath())) {
        return {false, tr("There is already a survey file in the folder %1.")
                           .arg(QDir::toNativeSeparators(m_folder))};
    }
    // The copy is checked, not the household's own file, which may lie on a
    // stick that must not change; the copy stays under its own name so the
    // start-up's message names the file the household chose.
    QTemporaryDir staging(QDir(m_folder).filePath(QStringLiteral(".taking-XXXXXX")));
    const QString copy = QDir(staging.path()).filePath(chosen.fileName());
    if (!staging.isValid() || !chosen.isFile() || !QFile::copy(chosenFile, copy)) {
        if (!chosen.isFile() || !chosen.isReadable())
            return {false, m_check(chosenFile)};
        return {false,
                tr("Vanto could not copy %1 into its data folder %2.")
                    .arg(QDir::toNativeSeparators(chosenFile), QDir::toNativeSeparators(m_folder))};
    }
    restrictToOwner(copy);
    if (const QString problem = m_check(copy); !problem.isEmpty()) {
        QString message = problem;
        message.replace(QDir::toNativeSeparators(staging.path()),
                        QDir::toNativeSeparators(chosen.absolutePath()));
        return {false, message};
    }
    // The settings first, the survey file last: until vanto.mdb is in place
    // the next start offers the choice again.
    const QString settings = chosen.dir().filePath(SettingsName);
    if (QFileInfo(settings).isFile()) {
        const QString target = QDir(m_folder).filePath(SettingsName);
        const QString staged = QDir(staging.path()).filePath(SettingsName);
        QFile::remove(staged);
        // It holds the upload passwords: owner-only before it is in place.
        if (!QFile::copy(settings, staged) || !restrictToOwner(staged) ||
            (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(staged, target)) {
            return {false, tr("Vanto could not copy %1 into its data folder %2.")
                               .arg(QDir::toNativeSeparators(settings),
                                    QDir::toNativeSeparators(m_folder))};
        }
    }
    if (!QFile::rename(copy, targetPath())) {
        return {false,
                tr("Vanto could not copy %1 into its data folder %2.")
                    .arg(QDir::toNativeSeparators(chosenFile), QDir::toNativeSeparators(m_folder))};
    }
    return {true, {}};
}

} // namespace vanto
