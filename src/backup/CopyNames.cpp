/*
 * Writes the time of a copy into its file name and reads it back, so the name alone says when a
 * copy was taken. CopyFileName and CopyTakenFromName must agree on the same pattern, because
 * ListCopies relies on the second to tell copies from anything else in the folder.
 */
#include "CopyNames.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vanto {

namespace {

// Each field has a fixed width, so the pattern is as long as a stamp made with it (19 characters);
// CopyTakenFromName counts on that.
const QString StampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

QString stamped(const QString &surveyPath, const QString &infix, const QDateTime &when)
{
    const QFileInfo info(surveyPath);
    return info.completeBaseName() + infix + QLatin1Char('-') + when.toString(StampFormat) +
           QLatin1Char('.') + info.suffix();
}

} // namespace

QString CopiesFolder(const QString &surveyPath)
{
    return QFileInfo(surveyPath).absoluteDir().filePath(QStringLiteral("backups"));
}

QString CopyFileName(const QString &surveyPath, const QDateTime &taken)
{
    return stamped(surveyPath, QString(), taken);
}

QString DamagedFileName(const QString &surveyPath, const QDateTime &when)
{
    return stamped(surveyPath, QStringLiteral("-damaged"), when);
}

QDateTime CopyTakenFromName(const QString &surveyPath, const QString &fileName)
{
    const QFileInfo info(surveyPath);
    const QString prefix = info.completeBaseName() + QLatin1Char('-');
    const QString suffix = QLatin1Char('.') + info.suffix();
    // The exact length keeps other files out: vanto-damaged-2026-12-15_10-40-32.mdb fits both ends
    // but is 8 characters too long.
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix) ||
        fileName.size() != prefix.size() + StampFormat.size() + suffix.size())
        return {};
    const QString stamp = fileName.mid(prefix.size(), StampFormat.size());
    // Text that is no real date gives an invalid time, which ListCopies skips.
    return QDateTime::fromString(stamp, StampFormat);
}

QList<SurveyCopy> ListCopies(const QString &surveyPath)
{
    QList<SurveyCopy> copies;
    const QDir folder(CopiesFolder(surveyPath));
    for (const QFileInfo &f : folder.entryInfoList(QDir::Files)) {
        const QDateTime taken = CopyTakenFromName(surveyPath, f.fileName());
        if (taken.isValid())
            copies.append({f.absoluteFilePath(), taken});
    }
    std::sort(copies.begin(), copies.end(),
              [](const SurveyCopy &a, const SurveyCopy &b) { return a.taken > b.taken; });
    return copies;
}

} // namespace vanto
