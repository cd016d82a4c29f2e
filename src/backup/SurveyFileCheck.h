#pragma once

#include "CopyNames.h"
#include "database/Integrity.h"

#include <QStringList>
#include <optional>

namespace vanto {

// What is wrong with a survey file on disk, opened read-only: damage found
// by the integrity check, pages that cannot be read, or a missing table of
// the survey. Empty when it is a whole survey database.
QStringList SurveyFileProblems(const QString &path, IntegrityCheck kind = IntegrityCheck::Quick);

// The newest copy of the survey file that passes the check; copies that do
// not are passed over (and logged beside the survey file).
std::optional<SurveyCopy> LatestGoodCopy(const QString &surveyPath);

} // namespace vanto
