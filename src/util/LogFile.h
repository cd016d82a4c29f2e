#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace vanto {

// log.txt beside the survey file: what the program said to a server and
// heard back, for the staff. Each line is flushed at once, so a crash keeps
// what went before. Secrets (passwords) are blotted out of every line in
// their plain and URL-encoded forms. Without a file the caller still runs:
// the log is for the staff, not for the household.
class LogFile
{
public:
    enum class Mode
    {
        Fresh, // begins an empty file
        Append // adds to what earlier runs wrote
    };

    LogFile(const QString &path, Mode mode);

    // The log of the survey file at databasePath.
    static QString besideSurvey(const QString &databasePath);

    // Asked at every write, as a password may be read after the log opens.
    void setSecrets(std::function<QStringList()> secrets) { m_secrets = std::move(secrets); }

    void write(QByteArray text);
    void write(const QString &text) { write(text.toUtf8()); }
    bool isOpen() const { return m_file.isOpen(); }

private:
    QFile m_file;
    std::function<QStringList()> m_secrets;
};

// Adds one line, stamped with the date and time, to the log beside a survey
// file.
void AppendToLog(const QString &databasePath, const QString &line);

} // namespace vanto
