/*
 * Swaps a checked copy in for the survey file in an order that can be undone. The copying, which
 * takes longest and needs disk space, goes to a .restoring file first, while the survey file is
 * still untouched; after that there are only renames within one folder.
 */
#include "RestoreCopy.h"

#include "CopyNames.h"
#include "SurveyFileCheck.h"
#include "util/Clock.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vanto {

namespace {

// SQLite finds a rollback journal purely by this name, so it has to be renamed along with its
// database.
QString journalOf(const QString &path)
{
    return path + QStringLiteral("-journal");
}

} // namespace

RestoreResult RestoreFromCopy(const QString &copyPath, const QString &surveyPath)
{
    RestoreResult result;
    const QStringList problems = SurveyFileProblems(copyPath);
    if (!problems.isEmpty()) {
        result.error = QStringLiteral("The copy %1 cannot be used: %2")
                           .arg(copyPath, problems.join(QStringLiteral("; ")));
        return result;
    }
    const QFileInfo survey(surveyPath);
    const QString incoming = surveyPath + QStringLiteral(".restoring");
    // QFile::copy does not overwrite, so a leftover from an interrupted restore would make it
    // fail.
    QFile::remove(incoming);
    if (!QFile::copy(copyPath, incoming) || !restrictToOwner(incoming)) {
        QFile::remove(incoming);
        result.error = QStringLiteral("The copy %1 could not be copied into the folder %2.")
                           .arg(copyPath, QDir::toNativeSeparators(survey.absolutePath()));
        return result;
    }

    if (survey.exists()) {
        const QString kept =
            survey.absoluteDir().filePath(DamagedFileName(surveyPath, Clock::now()));
        // An earlier damaged file set aside in the same second is not replaced; the restore stops
        // instead.
        if (QFileInfo::exists(kept) || !QFile::rename(surveyPath, kept)) {
            QFile::remove(incoming);
            result.error =
                QStringLiteral("The file %1 could not be moved aside to %2.").arg(surveyPath, kept);
            return result;
        }
        if (QFileInfo::exists(journalOf(surveyPath)))
            QFile::rename(journalOf(surveyPath), journalOf(kept));
        result.keptAs = kept;
    }
    // A journal still under the survey file's name would be taken by SQLite as the copy's own, so
    // the copy is not put beside it.
    if (QFileInfo::exists(journalOf(surveyPath)) || !QFile::rename(incoming, surveyPath)) {
        // Put the old file back, as it was.
        if (!result.keptAs.isEmpty()) {
            QFile::rename(result.keptAs, surveyPath);
            QFile::rename(journalOf(result.keptAs), journalOf(surveyPath));
        }
        QFile::remove(incoming);
        result.keptAs.clear();
        result.error = QStringLiteral("The copy could not be put in place of %1.").arg(surveyPath);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vanto
