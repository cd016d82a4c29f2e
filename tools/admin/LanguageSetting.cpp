/*
 * Cleans up and checks a language code, and separately stores one in the ini beside a survey;
 * storing does not repeat the check, so pass it a checked code.
 */
#include "LanguageSetting.h"

#include "SurveyFile.h"
#include "util/SurveyLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vanto::admin {

QString checkedLanguage(const QString &code)
{
    const QString c = code.trimmed().toLower();
    if (!surveyLanguages().contains(c))
        throw AdminError(QStringLiteral("The program has no language %1 (it has %2).")
                             .arg(code, surveyLanguages().join(QStringLiteral(", "))));
    return c;
}

QString writeSurveyLanguage(const QString &surveyFile, const QString &language)
{
    const QString path = QFileInfo(surveyFile).absoluteDir().filePath(QStringLiteral("vanto.ini"));
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("Survey/Language"), language);
    // QSettings may put off writing, so without this sync() the status below could miss a failed
    // write.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
    return path;
}

} // namespace vanto::admin
