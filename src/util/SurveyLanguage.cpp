#include "SurveyLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace vanto {

namespace {

QString &surveyFile()
{
    static QString path = QStringLiteral("vanto.mdb");
    return path;
}

QString &overridden()
{
    static QString code;
    return code;
}

QString known(const QString &code)
{
    const QString c = code.trimmed().toLower();
    return surveyLanguages().contains(c) ? c : QString();
}

} // namespace

QStringList surveyLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("es")};
}

QString languageInIni(const QString &iniPath)
{
    if (!QFileInfo::exists(iniPath))
        return {};
    QSettings ini(iniPath, QSettings::IniFormat);
    return known(ini.value(QStringLiteral("Survey/Language")).toString());
}

void setSurveyFileForLanguage(const QString &surveyFilePath)
{
    surveyFile() = surveyFilePath;
}

void overrideSurveyLanguage(const QString &code)
{
    overridden() = known(code);
}

QString surveyLanguage()
{
    if (!overridden().isEmpty())
        return overridden();
    const QDir folder = QFileInfo(surveyFile()).absoluteDir();
    const QString fromIni = languageInIni(folder.filePath(QStringLiteral("vanto.ini")));
    if (!fromIni.isEmpty())
        return fromIni;
    // "es_MX" and "es_US" are Spanish too; "C" and languages the program
    // lacks fall back to English.
    const QString fromLocale = known(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    return fromLocale.isEmpty() ? QStringLiteral("en") : fromLocale;
}

QLocale surveyLocale()
{
    const QLocale system = QLocale::system();
    if (surveyLanguage() == QLatin1String("es") && system.language() != QLocale::Spanish)
        return QLocale(QLocale::Spanish, QLocale::UnitedStates);
    return system;
}

} // namespace vanto
