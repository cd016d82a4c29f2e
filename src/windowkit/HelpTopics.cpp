#include "HelpTopics.h"

#include "util/SurveyLanguage.h"

#include <QFile>

namespace vanto {

namespace {

// A page in the survey's language when there is one, else the English page:
// a topic not yet translated still opens.
QString pagePath(const QString &page)
{
    const QString language = surveyLanguage();
    if (language != QLatin1String("en")) {
        const QString translated = QStringLiteral(":/help/%1/%2").arg(language, page);
        if (QFile::exists(translated))
            return translated;
    }
    return QStringLiteral(":/help/") + page;
}

QString topicPage(int topic)
{
    return QStringLiteral("%1.html").arg(topic);
}

} // namespace

QList<int> ListedHelpTopics()
{
    return {
        600,  1810, 1815, 1720, 1550, 1910, 1760, 2040, 1770, 850,  1850, 1860, 860, // windows
        720,  750,  760,  770,  940,  950,  970,  980,  990,  1000, 1010, 1020,      // interview
        2310, 2320, 2330, 2340, 2350, 2380, 2390, 2420,                              // questions
        2500, // the copies of the survey file, and a damaged file at the start
    };
}

bool HasHelpTopic(int topic)
{
    return QFile::exists(QStringLiteral(":/help/") + topicPage(topic));
}

QUrl HelpContentsUrl()
{
    return QUrl(QStringLiteral("qrc") + pagePath(QStringLiteral("index.html")));
}

QUrl HelpTopicUrl(int topic)
{
    if (!HasHelpTopic(topic))
        return HelpContentsUrl();
    return QUrl(QStringLiteral("qrc") + pagePath(topicPage(topic)));
}

} // namespace vanto
