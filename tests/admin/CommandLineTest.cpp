#include "QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real tool: exit status 2 with the usage text for a wrong command line,
// 1 for a failure, 0 for success.
TEST(CommandLine, ExitStatusAndMessages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("survey.mdb"));
    const QString demo = dir.filePath(QStringLiteral("demo"));
    const struct
    {
        QStringList args;
        int exitCode;
        const char *output; // expected in stdout (status 0) or stderr
    } steps[] = {
        {{}, 2, "Usage:"},
        {{"frobnicate"}, 2, "Unknown command frobnicate"},
        {{"create", "--household", "1:2:3"}, 2, "needs --out"},
        {{"create", "--out", file}, 2, "at least one --household"},
        {{"create", "--out", file, "--household", "1:2"}, 2, "GROUP:USERID:PASSWORD"},
        {{"create", "--out", file, "--household", "1:2:3", "--colour"}, 2, "Usage:"},
        {{"create", "--out", file, "--household", "5:105:55", "--household", "6:106:66"},
         0,
         "2 household(s)"},
        {{"create", "--out", file, "--household", "7:107:77"}, 1, "already exists"},
        {{"list", file}, 0, "Household 6 (user id 106)"},
        {{"list", dir.filePath("nothing.mdb")}, 1, "does not exist"},
        {{"list"}, 2, "Usage:"},
        {{"demo"}, 2, "Usage:"},
        {{"demo", demo}, 0, "Group Id 1003, Password 3456"},
        {{"demo", demo}, 1, "already exists"},
        {{"list", demo + "/vanto.mdb"}, 0, "Household 103 (user id 1003): interview finished"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.args.join(' ').toStdString());
        QProcess p;
        p.start(QStringLiteral(VANTO_ADMIN_EXE), step.args);
        ASSERT_TRUE(p.waitForFinished(-1));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), step.exitCode) << err.toStdString();
        EXPECT_TRUE((step.exitCode == 0 ? out : err).contains(QLatin1String(step.output)))
            << out.toStdString() << err.toStdString();
    }
}
