#pragma once

#include <QFile>
#include <QString>

namespace vanto {

// log.txt beside the survey file: what the staff read when something went
// wrong on a household's computer. Writing never fails loudly: the log is
// for the staff, and the program goes on without it.
class LogFile
{
public:
    enum class Start
    {
        Anew,  // overwritten: one run of the GPS fetch
        Append // one line added to what is there
    };

    LogFile(const QString &path, Start start);
    bool isOpen() const { return m_file.isOpen(); }
    // Writes text and ends the line when it does not end itself; flushed at
    // once, so a crash right after keeps it.
    void write(const QByteArray &text);
    void write(const QString &text) { write(text.toUtf8()); }

private:
    QFile m_file;
};

// The log beside a survey file.
QString LogPathBeside(const QString &databasePath);

// Adds one line, stamped with the date and time, to the log beside a survey
// file.
void AppendToLog(const QString &databasePath, const QString &line);

} // namespace vanto
