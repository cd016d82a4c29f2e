#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vanto {

// The language the installation runs its survey in, as a two-letter code
// ("en" or "es"): [Survey] Language in the vanto.ini beside the survey
// file, else the system locale's language when the program has it, else
// English.
QString surveyLanguage();

// The conventions for dates the program shows (never the ones it stores):
// the system's, unless the survey is in Spanish and the system is not, then
// Spanish as written in the United States.
QLocale surveyLocale();

// The languages the program's texts come in, English first.
QStringList surveyLanguages();

// The language named by one vanto.ini, empty when it names none the
// program has.
QString languageInIni(const QString &iniPath);

// The survey file whose vanto.ini is read (vanto.mdb in the working folder
// unless set).
void setSurveyFileForLanguage(const QString &surveyFilePath);

// Fixes the language whatever the files and the locale say, for tests; an
// empty code lifts it.
void overrideSurveyLanguage(const QString &code);

} // namespace vanto
