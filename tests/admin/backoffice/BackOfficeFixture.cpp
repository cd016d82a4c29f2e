/*
 * Builds what the back-office tests work on: a demo survey file in a temporary folder, household
 * files cut from it, and archives packed from those by packSurveyArchive or by 7-Zip. GoogleTest
 * runs SetUp before the test body, and the household helpers need the demo file path it stores.
 * newStore gives a parameterised test an open store, either a SQLite file in the same folder or a
 * database on the shared PostgreSQL server.
 */
#include "BackOfficeFixture.h"

#include "PostgresServer.h"
#include "admin/DemoFolder.h"
#include "admin/backoffice/SurveyArchive.h"
#include "admin/backoffice/SurveyPack.h"
#include "database/Sqlite.h"

#include <QDir>
#include <QProcess>

using namespace vanto;
using namespace vanto::admin;

namespace {

// Stops the shared PostgreSQL server when the test program ends.
class StopServer : public ::testing::Environment
{
public:
    void TearDown() override { PostgresServer::stopInstance(); }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it. Initialising a
// variable is what makes the registration run before the tests start.
[[maybe_unused]] auto *const stopServer = ::testing::AddGlobalTestEnvironment(new StopServer);

} // namespace

void BackOfficeFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_demoFile = makeDemoFolder(path(QStringLiteral("demo"))).databasePath;
}

QString BackOfficeFixture::householdFile(int groupId, const QString &name)
{
    // Group 103 without a name gives household_103.mdb on each call, so a copy that is to be
    // edited needs a name of its own.
    const QString target =
        path(name.isEmpty() ? QStringLiteral("household_%1.mdb").arg(groupId) : name);
    copyHousehold(m_demoFile, groupId, target);
    return target;
}

QString BackOfficeFixture::archive(const QString &surveyFile, const QString &name,
                                   const QString &password)
{
    const QString target = path(name);
    packSurveyArchive(surveyFile, target, password);
    return target;
}

QString BackOfficeFixture::sevenZipArchive(const QString &surveyFile, const QString &name,
                                           const QString &password)
{
    // 7-Zip names the entry after the file: a folder of its own per archive.
    static int n = 0;
    const QString box = path(QStringLiteral("7z-%1").arg(++n));
    QDir().mkpath(box);
    const QString entry = box + QStringLiteral("/vanto.mdb");
    if (!QFile::copy(surveyFile, entry))
        return {};
    const QString target = path(name);
    QProcess p;
    // With no input to read, a question from 7z meets end of file instead of waiting for an
    // answer.
    p.setStandardInputFile(QProcess::nullDevice());
    // QProcess passes the list without a shell, so the quotes and spaces in the password need no
    // escaping.
    p.start(QStringLiteral("7z"),
            {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mem=AES256"),
             QStringLiteral("-p") + password, target, entry});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return target;
}

QStringList BackOfficeFixture::demoArchives()
{
    return packHouseholds(m_demoFile, path(QStringLiteral("archives")), ArchivePassword,
                          QDate(2026, 12, 13));
}

void BackOfficeFixture::execOn(const QString &surveyFile, const QString &sql)
{
    Connection db;
    db.open(surveyFile);
    db.exec(sql);
}

std::unique_ptr<AnalysisStore> StoreTest::newStore()
{
    if (GetParam() == StoreKindParam::Sqlite) {
        // The counter outlives the call, so two stores made in one test get different files, such
        // as store_1.sqlite and store_2.sqlite.
        static int n = 0;
        storeUrl = QStringLiteral("sqlite:") + path(QStringLiteral("store_%1.sqlite").arg(++n));
    } else {
        PostgresServer &server = PostgresServer::instance();
        if (!server.running()) {
            ADD_FAILURE() << "PostgreSQL could not be started: " << server.error().toStdString();
            return nullptr;
        }
        storeUrl = server.createDatabase();
        if (storeUrl.isEmpty()) {
            ADD_FAILURE() << "Could not make a database: " << server.error().toStdString();
            return nullptr;
        }
    }
    return openStore(storeUrl);
}

std::string storeKindName(const ::testing::TestParamInfo<StoreKindParam> &info)
{
    return info.param == StoreKindParam::Sqlite ? "SQLite" : "PostgreSQL";
}
