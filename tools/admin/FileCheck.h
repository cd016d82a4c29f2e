#pragma once

#include <QString>

namespace vanto::admin {

// What `vanto-admin check` tells about a survey file: SQLite's full
// integrity check, then each household's progress when the file can still
// be read.
struct FileCheck
{
    bool whole = false;
    QString report;
};
FileCheck checkSurveyFile(const QString &path);

// `vanto-admin restore`: the copy in place of the survey file, the file
// there now kept beside it, as the program's offer does. Returns what to
// print; a copy that fails its check, or a move that fails, is an AdminError
// and changes nothing.
QString restoreSurveyFile(const QString &copyPath, const QString &surveyPath);

} // namespace vanto::admin
