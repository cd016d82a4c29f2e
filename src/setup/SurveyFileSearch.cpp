/*
 * Picks the survey file's path from the given places and tells which one supplied it. find() reads
 * only the places passed in, and here() collects those of the running program.
 */
#include "SurveyFileSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vanto {

QString SurveyFileSearch::dataFolder(const QString &dataHome)
{
    return QDir(dataHome).filePath(QStringLiteral("vanto"));
}

SurveyFileSearch::Found SurveyFileSearch::find(const Places &places)
{
    const QString name = QLatin1String(FileName);
    // A named file wins even when it does not exist; the path is made absolute but not checked.
    if (!places.databaseOption.isEmpty())
        return {QFileInfo(places.databaseOption).absoluteFilePath(), From::Option};
    const QString working = QDir(places.workingFolder).filePath(name);
    if (QFileInfo::exists(working))
        return {QDir::cleanPath(working), From::WorkingFolder};
    const QString data = QDir(dataFolder(places.dataHome)).filePath(name);
    return {QDir::cleanPath(data), QFileInfo::exists(data) ? From::DataFolder : From::Nowhere};
}

SurveyFileSearch::Places SurveyFileSearch::here(const QString &databaseOption)
{
    return {databaseOption, QDir::currentPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

} // namespace vanto
