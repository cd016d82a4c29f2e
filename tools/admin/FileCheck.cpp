/*
 * Turns the check and the restoring of a survey file into text to print. Damage is a result, told
 * in the FileCheck, while a missing file or a failed restore is thrown as an AdminError.
 */
#include "FileCheck.h"

#include "Progress.h"
#include "SurveyFile.h"
#include "backup/RestoreCopy.h"
#include "backup/SurveyFileCheck.h"

#include <QFileInfo>

namespace vanto::admin {

FileCheck checkSurveyFile(const QString &path)
{
    // A folder of that name is turned down here too.
    if (!QFileInfo(path).isFile())
        throw AdminError(QStringLiteral("%1 does not exist.").arg(path));
    FileCheck check;
    // The quick check names the broken pages where the full one, reading the
    // tables for their indexes, often stops at the first with "malformed".
    QStringList problems = SurveyFileProblems(path, IntegrityCheck::Quick);
    // The full check runs when the quick one found nothing, so a file counts as whole after
    // passing both.
    if (problems.isEmpty())
        problems = SurveyFileProblems(path, IntegrityCheck::Full);
    check.whole = problems.isEmpty();
    if (check.whole) {
        check.report = QStringLiteral("Integrity: ok\n");
    } else {
        check.report = QStringLiteral("Integrity: DAMAGED\n");
        // Taken by value because replace() changes the string itself.
        for (QString p : problems) // a problem may run over several lines
            check.report += QStringLiteral("  ") +
                            p.replace(QLatin1Char('\n'), QStringLiteral("\n  ")) +
                            QLatin1Char('\n');
    }
    // Tried on a damaged file as well, since its tables may still be readable. An AdminError here
    // becomes a line of the report, so the integrity result is not lost.
    try {
        check.report += formatProgress(readProgress(path));
    } catch (const AdminError &e) {
        check.report += check.whole ? QStringLiteral("Progress: %1\n").arg(e.message())
                                    : QStringLiteral("Progress: cannot be read from the damaged "
                                                     "file.\n");
    }
    return check;
}

QString restoreSurveyFile(const QString &copyPath, const QString &surveyPath)
{
    const RestoreResult r = RestoreFromCopy(copyPath, surveyPath);
    if (!r.ok)
        throw AdminError(r.error + QStringLiteral(" Nothing was changed."));
    QString out = QStringLiteral("Put %1 in place of %2.\n").arg(copyPath, surveyPath);
    if (!r.keptAs.isEmpty())
        out += QStringLiteral("The file that was there is kept as %1.\n").arg(r.keptAs);
    return out;
}

} // namespace vanto::admin
