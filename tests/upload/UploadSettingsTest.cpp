/*
 * Checks how the [Upload] section of vanto.ini becomes an UploadSettings object, and how archive
 * names are formed. Most tests write a small ini file with loadFrom() and compare the loaded
 * fields. problem() carries the verdict on the whole: it is empty when the settings can be used
 * and otherwise names the first key at fault.
 */
#include "upload/UploadSettings.h"
#include "upload/ArchiveName.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vanto::UploadSettings;

namespace {

// Truncating lets one folder serve several cases in turn. The file is closed before loading
// because buffered text might not be on disk yet.
UploadSettings loadFrom(const QTemporaryDir &dir, const QByteArray &ini)
{
    const QString path = dir.filePath(QStringLiteral("vanto.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(ini);
    f.close();
    return UploadSettings::load(path);
}

// The text ends with a line break inside [Upload], so tests can append further keys directly.
const QByteArray Complete = "[Upload]\nHost=ftp.example.org\nPassword=up\nArchivePassword=zip\n";

} // namespace

TEST(UploadSettings, DefaultsWhenOnlyHostAndPasswordsAreGiven)
{
    QTemporaryDir dir;
    const UploadSettings s = loadFrom(dir, Complete);
    EXPECT_EQ(s.host, "ftp.example.org");
    EXPECT_EQ(s.port, 21);
    EXPECT_EQ(s.user, "vanto");
    EXPECT_EQ(s.password, "up");
    EXPECT_EQ(s.archivePassword, "zip");
    EXPECT_FALSE(s.passive) << "active FTP unless the installation asks";
    EXPECT_FALSE(s.tls);
    EXPECT_TRUE(s.caFile.isEmpty()) << "the system's certificates only";
    EXPECT_FALSE(s.autoSend) << "sending unasked is the staff's choice";
    EXPECT_TRUE(s.problem().isEmpty());
}

TEST(UploadSettings, GivenValuesAreRead)
{
    QTemporaryDir dir;
    const UploadSettings s =
        loadFrom(dir, Complete + "Port=2121\nUser=hh\nPassive=true\nTls=1\nAutoSend=true\n");
    EXPECT_EQ(s.port, 2121);
    EXPECT_EQ(s.user, "hh");
    EXPECT_TRUE(s.passive);
    EXPECT_TRUE(s.tls);
    EXPECT_TRUE(s.autoSend);
}

TEST(UploadSettings, TheCaFileIsTakenFromTheSettingsFolderUnlessAbsolute)
{
    QTemporaryDir dir;
    // The file stays empty: it has to exist for problem() to accept it, but its content plays no
    // part here.
    QFile(dir.filePath(QStringLiteral("survey-ca.pem"))).open(QIODevice::WriteOnly);
    struct Case
    {
        QByteArray value;
        QString path;
    };
    // No certs folder is created, so the last path must be tidied as text, with certs/..
    // cancelling out.
    const Case cases[] = {
        {"survey-ca.pem", dir.filePath(QStringLiteral("survey-ca.pem"))},
        {dir.filePath(QStringLiteral("survey-ca.pem")).toUtf8(),
         dir.filePath(QStringLiteral("survey-ca.pem"))},
        {"./certs/../survey-ca.pem", dir.filePath(QStringLiteral("survey-ca.pem"))},
    };
    for (const Case &c : cases) {
        const UploadSettings s = loadFrom(dir, Complete + "Tls=true\nCaFile=" + c.value + "\n");
        EXPECT_EQ(s.caFile, c.path) << c.value.constData();
        EXPECT_TRUE(s.problem().isEmpty()) << c.value.constData();
    }
    // TLS is not switched on here, yet the missing file is still reported.
    EXPECT_EQ(loadFrom(dir, Complete + "CaFile=missing.pem\n").problem(), "Upload/CaFile")
        << "a bundle that is not there is named, not taken as no bundle";
}

TEST(UploadSettings, PasswordsKeepCommasSpacesAndQuotes)
{
    QTemporaryDir dir;
    const UploadSettings s =
        loadFrom(dir, "[Upload]\nHost=h\nPassword=a,b c\nArchivePassword=\"x;y,z\"\n");
    // The unquoted commas must not split the value into a list. In the other password the outer
    // quotes go and the separators inside them stay.
    EXPECT_EQ(s.password, "a,b c");
    EXPECT_EQ(s.archivePassword, "x;y,z");
}

TEST(UploadSettings, TheFirstMissingOrBadSettingIsNamed)
{
    struct Case
    {
        const char *ini;
        const char *problem;
    };
    // The empty file lacks all three required keys and must name the host, which comes first. A
    // port has to be a number from 1 to 65535, so text, 70000 and 0 are each refused rather than
    // replaced by the default.
    const Case cases[] = {
        {"", "Upload/Host"},
        {"[Upload]\nPassword=a\nArchivePassword=b\n", "Upload/Host"},
        {"[Upload]\nHost=h\nArchivePassword=b\n", "Upload/Password"},
        {"[Upload]\nHost=h\nPassword=a\n", "Upload/ArchivePassword"},
        {"[Upload]\nHost=h\nPort=ftp\nPassword=a\nArchivePassword=b\n", "Upload/Port"},
        {"[Upload]\nHost=h\nPort=70000\nPassword=a\nArchivePassword=b\n", "Upload/Port"},
        {"[Upload]\nHost=h\nPort=0\nPassword=a\nArchivePassword=b\n", "Upload/Port"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(loadFrom(dir, c.ini).problem(), QString::fromLatin1(c.problem)) << c.ini;
    }
}

TEST(UploadSettings, AMissingFileNamesTheHost)
{
    // A file that does not exist gives the same answer as an empty one.
    EXPECT_EQ(UploadSettings::load(QStringLiteral("/nonexistent/vanto.ini")).problem(),
              "Upload/Host");
}

TEST(UploadSettings, TheFileLiesBesideTheDatabase)
{
    EXPECT_EQ(UploadSettings::settingsPathFor(QStringLiteral("/srv/survey/vanto.mdb")),
              "/srv/survey/vanto.ini");
}

TEST(ArchiveName, GroupAndDayOfTheMonth)
{
    // The day is written without a leading zero, and neither month nor year appears, so the 5th of
    // another month would give household 7 the same name.
    EXPECT_EQ(vanto::archiveFileName(7, QDate(2027, 3, 5)), "Grp_7_5.zip");
    EXPECT_EQ(vanto::archiveFileName(118, QDate(2027, 11, 13)), "Grp_118_13.zip");
    EXPECT_EQ(vanto::archiveFileName(118, QDate(2027, 12, 31)), "Grp_118_31.zip");
}
