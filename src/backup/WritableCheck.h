#pragma once

#include <QString>

namespace vanto {

// Whether the program may keep what the household enters: change the survey
// file, write its journal, log and archives in its folder, and its copies in
// backups/. Asked before the login, so that a file the account may not
// change is told plainly once instead of failing at the first save.
// Empty when everything can be written; else the message for the household,
// naming the file or folder and what to do.
QString SurveyWriteProblem(const QString &surveyPath);

} // namespace vanto
