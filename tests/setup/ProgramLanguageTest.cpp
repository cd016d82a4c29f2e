#include "admin/SurveyFile.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The language is the survey file's, read from the vanto.ini beside it,
// wherever the file was found: here through --database from another folder.
TEST(ProgramLanguage, TheLoginSpeaksTheLanguageOfTheIniBesideTheSurveyFile)
{
    QTemporaryDir box;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(box.isValid() && elsewhere.isValid());
    const QString file = box.filePath("vanto.mdb");
    vanto::admin::createSurveyFile(file, {{12, 1012, 4321}});
    struct Case
    {
        const char *language;
        const char *ok;
    };
    for (const Case &c : {Case{"es", "Aceptar"}, Case{"en", "OK"}}) {
        {
            QSettings ini(box.filePath("vanto.ini"), QSettings::IniFormat);
            ini.setValue("Survey/Language", QString::fromLatin1(c.language));
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTO_PROBE", "login");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(elsewhere.path());
        program.start(VANTO_PROGRAM, {"--database", file});
        ASSERT_TRUE(program.waitForFinished(30000)) << c.language;
        const QString report = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        EXPECT_TRUE(report.startsWith("probe frmLogin ")) << report.toStdString();
        EXPECT_TRUE(report.endsWith(QStringLiteral(" ok=") + QString::fromLatin1(c.ok)))
            << c.language << ": " << report.toStdString();
    }
}

// Without a screen the program still answers its command line: a wrong
// option gets its message and status 2, a run its reason, instead of the
// windowing system's abort.
TEST(ProgramWithoutScreen, AnswersItsCommandLineAsText)
{
    struct Case
    {
        QStringList args;
        int status;
        const char *said; // on standard error, or standard output for status 0
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "bogus"},       {{"stray"}, 2, "stray"},
        {{"--database"}, 2, "database"}, {{}, 1, "Vanto needs a screen"},
        {{"--version"}, 0, "Vanto"},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    for (const Case &c : cases) {
        const QString name = c.args.join(' ');
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(VANTO_PROGRAM, c.args);
        ASSERT_TRUE(program.waitForFinished(30000)) << qPrintable(name);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << qPrintable(name);
        EXPECT_EQ(program.exitCode(), c.status) << qPrintable(name);
        const QString said = QString::fromUtf8(c.status == 0 ? program.readAllStandardOutput()
                                                             : program.readAllStandardError());
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << qPrintable(name + ": " + said);
    }
}

} // namespace
