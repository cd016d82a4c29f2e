#pragma once

#include <QString>

namespace vanto::admin {

// The language code of a --language option, checked against the languages
// the program has; throws AdminError for another.
QString checkedLanguage(const QString &code);

// Sets [Survey] Language in the vanto.ini beside the survey file, keeping
// whatever else the file holds; returns the ini's path.
QString writeSurveyLanguage(const QString &surveyFile, const QString &language);

} // namespace vanto::admin
