#pragma once

#include <QString>

namespace vanto {

// The language the survey is taken in: "es" or "en", from the system's
// locale; "en" for a language the program does not have.
QString surveyLanguage();

// Makes surveyLanguage() return language until called again with an empty
// string, for tests that look at the program in one language.
void overrideSurveyLanguage(const QString &language);

} // namespace vanto
