#include "LogFile.h"

#include "Clock.h"

#include <QDir>
#include <QFileInfo>

namespace vanto {

LogFile::LogFile(const QString &path, Start start) : m_file(path)
{
    const QIODevice::OpenMode mode =
        start == Start::Anew ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    (void)m_file.open(mode | QIODevice::Text);
}

void LogFile::write(const QByteArray &text)
{
    if (!m_file.isOpen())
        return;
    m_file.write(text);
    if (!text.endsWith('\n'))
        m_file.write("\n");
    m_file.flush();
}

QString LogPathBeside(const QString &databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("log.txt"));
}

void AppendToLog(const QString &databasePath, const QString &line)
{
    LogFile log(LogPathBeside(databasePath), LogFile::Start::Append);
    log.write(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + line);
}

} // namespace vanto
