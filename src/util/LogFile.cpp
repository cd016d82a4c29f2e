/*
 * Writes log text to a file whose rights are narrowed before it is opened, and blots out the
 * secrets in memory before the bytes go to disk. When the file cannot be prepared or opened, the
 * object stays usable and its writes do nothing.
 */
#include "LogFile.h"

#include "Clock.h"
#include "OwnerOnly.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vanto {

LogFile::LogFile(const QString &path, Mode mode) : m_file(path)
{
    const QIODevice::OpenMode how = mode == Mode::Fresh ? QIODevice::Truncate : QIODevice::Append;
    // The log names the household's servers and what they answered.
    if (!makeOwnerOnlyFile(path))
        return;
    (void)m_file.open(QIODevice::WriteOnly | QIODevice::Text | how);
}

QString LogFile::besideSurvey(const QString &databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("log.txt"));
}

void LogFile::write(QByteArray text)
{
    if (!m_file.isOpen())
        return;
    if (m_secrets) {
        for (const QString &secret : m_secrets()) {
            // An empty pattern would match at every position and fill the line with asterisks.
            if (secret.isEmpty())
                continue;
            for (const QByteArray &form : {secret.toUtf8(), QUrl::toPercentEncoding(secret),
                                           secret.toUtf8().toPercentEncoding()})
                text.replace(form, QByteArrayLiteral("********"));
        }
    }
    m_file.write(text);
    // Text that brings its own line end gets no second one.
    if (!text.endsWith('\n'))
        m_file.write("\n");
    m_file.flush();
}

void AppendToLog(const QString &databasePath, const QString &line)
{
    LogFile log(LogFile::besideSurvey(databasePath), LogFile::Mode::Append);
    log.write(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + line);
}

} // namespace vanto
