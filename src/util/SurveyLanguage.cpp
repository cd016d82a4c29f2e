#include "SurveyLanguage.h"

#include <QLocale>

namespace vanto {

namespace {

QString &overridden()
{
    static QString language;
    return language;
}

} // namespace

QString surveyLanguage()
{
    if (!overridden().isEmpty())
        return overridden();
    return QLocale::system().language() == QLocale::Spanish ? QStringLiteral("es")
                                                            : QStringLiteral("en");
}

void overrideSurveyLanguage(const QString &language)
{
    overridden() = language;
}

} // namespace vanto
