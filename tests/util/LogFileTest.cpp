/*
 * Checks the log by writing through short-lived LogFile objects and reading the file back from a
 * temporary folder. Covered are the two opening modes, the masking of secrets and a path that
 * cannot be opened.
 */
#include "util/LogFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vanto::LogFile;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(LogFile, FreshBeginsAnewAppendKeepsEarlierRuns)
{
    QTemporaryDir dir;
    const QString path = LogFile::besideSurvey(dir.filePath(QStringLiteral("vanto.mdb")));
    EXPECT_EQ(path, dir.filePath(QStringLiteral("log.txt")));
    // Each temporary is destroyed at the end of its statement, before the next one opens the same
    // path. A QString gets a line end added; the QByteArray below is written as it is and brings
    // its own.
    LogFile(path, LogFile::Mode::Fresh).write(QStringLiteral("first"));
    LogFile(path, LogFile::Mode::Append).write(QByteArray("second\n"));
    EXPECT_EQ(contents(path), "first\nsecond\n");
    LogFile(path, LogFile::Mode::Fresh).write(QStringLiteral("third"));
    EXPECT_EQ(contents(path), "third\n");
}

TEST(LogFile, SecretsAreBlottedOutInEveryForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QString secret; // read after the log opened, as a password may be
    LogFile log(path, LogFile::Mode::Fresh);
    log.setSecrets([&secret] { return QStringList{QString(), secret}; });
    secret = QStringLiteral("p&ss w/rd");
    log.write(QStringLiteral("PASS p&ss w/rd"));
    // The same secret percent-encoded, with & as %26, the space as %20 and / as %2F.
    log.write(QStringLiteral("url p%26ss%20w%2Frd"));
    EXPECT_EQ(contents(path), "PASS ********\nurl ********\n");
}

TEST(LogFile, AFolderThatCannotBeWrittenIsNoFailure)
{
    LogFile log(QStringLiteral("/nonexistent/folder/log.txt"), LogFile::Mode::Append);
    EXPECT_FALSE(log.isOpen());
    log.write(QStringLiteral("nothing happens"));
}
