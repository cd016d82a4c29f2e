/*
 * Decides whether the survey runs in English or Spanish and which locale goes with it. An override
 * comes first, then Survey/Language in the vanto.ini beside the survey file, then the system's
 * locale, with English as the last resort. Nothing is cached here, so each call goes through these
 * steps again.
 */
#include "SurveyLanguage.h"

#include "Seam.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace vanto {

namespace {

Seam<QString> &surveyFile()
{
    static Seam<QString> seam(QStringLiteral("vanto.mdb"));
    return seam;
}

Seam<QString> &overridden()
{
    static Seam<QString> seam;
    return seam;
}

// " ES " becomes "es"; "fr" becomes an empty string, which surveyLanguage() takes as no choice
// made and moves on to the next source.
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
    surveyFile().install(surveyFilePath);
}

void overrideSurveyLanguage(const QString &code)
{
    overridden().install(known(code));
}

QString surveyLanguage()
{
    if (!overridden().get().isEmpty())
        return overridden().get();
    const QDir folder = QFileInfo(surveyFile().get()).absoluteDir();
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
    // A Spanish system keeps its own country's formats; another system gets those of US Spanish.
    if (surveyLanguage() == QLatin1String("es") && system.language() != QLocale::Spanish)
        return QLocale(QLocale::Spanish, QLocale::UnitedStates);
    return system;
}

} // namespace vanto
