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

} // namespace
