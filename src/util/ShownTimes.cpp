#include "ShownTimes.h"

#include "SurveyLanguage.h"

#include <QCoreApplication>

namespace vanto {

namespace {

struct ShownTimesTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::ShownTimes)
};

} // namespace

QString timePattern(QString pattern, const QLocale &locale)
{
    if (locale.language() == QLocale::Spanish)
        pattern.replace(QLatin1String("AP"), QLatin1String("ap"));
    return pattern;
}

QString shownDateTime(const QDateTime &t)
{
    const QLocale locale = surveyLocale();
    //: A date and time pattern of QLocale; "AP" is AM or PM, "ap" am or pm.
    return locale.toString(t, timePattern(ShownTimesTexts::tr("M/d/yyyy h:mm:ss AP"), locale));
}

} // namespace vanto
