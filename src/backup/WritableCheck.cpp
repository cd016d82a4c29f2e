/*
 * Finds out before any entry is made whether this account may write where the program must: the
 * survey folder, the survey file and the folder of copies, in that order. The first obstacle is
 * returned as a text for the household, and an empty string means there is none.
 */
#include "WritableCheck.h"

#include "CopyNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace vanto {

namespace {

struct WritableCheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(WritableCheck)
};

// access() asks what this account may do, read-only disks included; it
// writes nothing.
bool mayWrite(const QString &path, int how)
{
    // With several rights joined in how, access() gives 0 only if all of them are granted.
    return ::access(QFile::encodeName(path).constData(), how) == 0;
}

QString withAdvice(const QString &what)
{
    return what + QStringLiteral("\r\n\r\n") +
           WritableCheckTexts::tr(
               "Vanto has not changed anything. The folder and the files in it must belong to "
               "your account on this computer. Please ask the survey staff for help.");
}

} // namespace

QString SurveyWriteProblem(const QString &surveyPath)
{
    const QFileInfo survey(surveyPath);
    const QString folder = survey.absolutePath();
    // A writable file is not enough: SQLite creates its rollback journal beside it, which takes
    // write and search rights on the folder.
    if (!mayWrite(folder, W_OK | X_OK)) {
        return withAdvice(WritableCheckTexts::tr("Vanto cannot save your entries: it may not "
                                                 "write in the folder %1, which holds the "
                                                 "survey file.")
                              .arg(QDir::toNativeSeparators(folder)));
    }
    if (!mayWrite(survey.absoluteFilePath(), W_OK)) {
        return withAdvice(
            WritableCheckTexts::tr("Vanto cannot save your entries: the survey file %1 may "
                                   "be read but not changed.")
                .arg(QDir::toNativeSeparators(survey.absoluteFilePath())));
    }
    const QFileInfo copies(CopiesFolder(surveyPath));
    // A missing folder is no problem, as it can still be made in the survey folder checked above.
    // A plain file of that name is one, since no copy could be put in it.
    if (copies.exists() && (!copies.isDir() || !mayWrite(copies.absoluteFilePath(), W_OK | X_OK))) {
        return withAdvice(WritableCheckTexts::tr("Vanto cannot keep copies of your entries: it "
                                                 "may not write in the folder %1.")
                              .arg(QDir::toNativeSeparators(copies.absoluteFilePath())));
    }
    return {};
}

} // namespace vanto
