/*
 * Checks how a chosen survey database is taken into the household's data folder, using real files
 * in two temporary folders. One folder plays the stick and the other the home directory, in which
 * the importer is given a subfolder to fill. A test puts the files it needs on the stick, calls
 * take and then compares the result, the bytes on both sides and the listing of the data folder.
 */
#include "setup/SurveyFileImport.h"
#include "admin/SurveyFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// A file that can't be opened gives empty bytes, so two missing files compare as equal. The
// listing from dataFiles() is what proves a copy is really there.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT needs a void function, and when it fails it leaves only this helper: the calling test
// runs on.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The survey box's stick and the household's data folder, which does not
// exist before the first start.
class SurveyFileImportTest : public ::testing::Test
{
protected:
    QString stick(const QString &name) const { return QDir(box.path()).filePath(name); }
    QString data(const QString &name = QString()) const
    {
        return QDir(home.path()).filePath(QStringLiteral("vanto/") + name);
    }
    // A folder that doesn't exist lists as empty, which is what the tests for refused files
    // expect. Hidden entries count too, so a leftover working file would show. The names come
    // sorted, "vanto.ini" before "vanto.mdb".
    QStringList dataFiles() const
    {
        return QDir(data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir box;
    QTemporaryDir home;
    // Its initializer calls data(), which reads home, so home must stay declared above it.
    SurveyFileImport import{data()};
};

TEST_F(SurveyFileImportTest, TakesAGoodFileWithItsSettingsAndLeavesTheStickAsItWas)
{
    admin::createSurveyFile(stick("vanto.mdb"), {{12, 1012, 4321}});
    write(stick("vanto.ini"), "[GpsServer]\nHost=gps.example\n");
    const QByteArray original = contents(stick("vanto.mdb"));

    const auto result = import.take(stick("vanto.mdb"));

    EXPECT_TRUE(result.taken) << qPrintable(result.message);
    EXPECT_EQ(import.targetPath(), data("vanto.mdb"));
    EXPECT_EQ(contents(data("vanto.mdb")), original);
    EXPECT_EQ(contents(data("vanto.ini")), contents(stick("vanto.ini")));
    EXPECT_EQ(contents(stick("vanto.mdb")), original);
    EXPECT_EQ(dataFiles(), (QStringList{"vanto.ini", "vanto.mdb"}));
    // An empty text from startupCheck means the file is accepted.
    EXPECT_EQ(SurveyFileImport::startupCheck(data("vanto.mdb")), QString());
}

TEST_F(SurveyFileImportTest, ARenamedFileWithoutSettingsBecomesVantoMdb)
{
    admin::createSurveyFile(stick("Grp_12.mdb"), {{12, 1012, 4321}});
    EXPECT_TRUE(import.take(stick("Grp_12.mdb")).taken);
    EXPECT_EQ(dataFiles(), QStringList{"vanto.mdb"});
}

TEST_F(SurveyFileImportTest, AForeignOrDamagedFileGetsTheStartupMessageAndNothingIsCopied)
{
    admin::createSurveyFile(stick("good.mdb"), {{12, 1012, 4321}});
    QByteArray torn = contents(stick("good.mdb"));
    // A third of the file is kept and 400 bytes from offset 100 are overwritten, so both the
    // length and the content are wrong.
    torn.truncate(torn.size() / 3);
    torn.replace(100, 400, QByteArray(400, '\xff'));
    struct Case
    {
        const char *name;
        QByteArray bytes; // empty: the file is not there
    };
    const Case cases[] = {
        {"letter.mdb", "Dear survey staff,\nhere is our week.\n"},
        {"torn.mdb", torn},
        {"missing.mdb", {}},
    };
    for (const Case &c : cases) {
        const QString chosen = stick(QLatin1String(c.name));
        if (!c.bytes.isEmpty())
            write(chosen, c.bytes);
        // Settings lie beside each bad file, so the empty data folder also shows that they aren't
        // copied without a database.
        write(stick("vanto.ini"), "[Upload]\nHost=x\n");
        const QString expected = SurveyFileImport::startupCheck(chosen);
        // Without a message here the comparison below could pass with two empty texts.
        ASSERT_FALSE(expected.isEmpty()) << c.name;

        const auto result = import.take(chosen);

        EXPECT_FALSE(result.taken) << c.name;
        EXPECT_EQ(result.message, expected) << c.name;
        EXPECT_TRUE(dataFiles().isEmpty()) << c.name << ": " << qPrintable(dataFiles().join(' '));
    }
}

TEST_F(SurveyFileImportTest, NoChoiceTakesNothingAndSaysNothing)
{
    const auto result = import.take(QString());
    EXPECT_FALSE(result.taken);
    // The empty message tells a cancelled choice from a refused file, which has a text to show.
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_TRUE(dataFiles().isEmpty());
}

} // namespace
