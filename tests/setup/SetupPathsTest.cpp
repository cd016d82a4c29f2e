/*
 * Checks how the program finds its shipped data, its libraries and the survey file, and how it
 * reads its command line. The path tests build small temporary folder trees and pass their folders
 * in as arguments, so the result does not depend on the machine's own folders. The search and the
 * command line are each checked with a table of cases run through one loop.
 */
#include "setup/CommandLine.h"
#include "setup/SurveyFileSearch.h"
#include "util/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// A folder tree made from relative paths; a path ending in '/' is a folder.
class Tree
{
public:
    explicit Tree(const QStringList &paths)
    {
        for (const QString &p : paths) {
            if (p.endsWith(QLatin1Char('/'))) {
                QDir().mkpath(at(p));
            } else {
                // A file's parent folders have to exist first, since opening a file for writing
                // does not create them. The file itself stays empty.
                QDir().mkpath(QFileInfo(at(p)).absolutePath());
                QFile f(at(p));
                f.open(QIODevice::WriteOnly);
            }
        }
    }
    // Cleaned so that the paths compare equal as text: "build/lib/" comes out without its trailing
    // slash.
    QString at(const QString &relative) const { return QDir::cleanPath(m_dir.filePath(relative)); }

private:
    QTemporaryDir m_dir;
};

TEST(DataPaths, FindsTheShippedDataInTheBuildTreeTheInstallationOrWhereTheTestsSay)
{
    const QString data = DataPaths::installedDataDir();
    const QString libs = DataPaths::installedLibraryDir();
    Tree build({"build/bin/map/", "build/lib/"});
    // Both installed folders are relative to the prefix, here usr, and are reached from the
    // program's folder usr/bin. In the build tree, map lies right beside the program instead.
    Tree installed({"usr/bin/", "usr/" + data + "/map/", "usr/" + libs + "/"});

    EXPECT_EQ(DataPaths::dataFolder({build.at("build/bin"), QString()}), build.at("build/bin"));
    EXPECT_EQ(DataPaths::dataFolder({installed.at("usr/bin"), QString()}),
              installed.at("usr/" + data));
    // The second value wins even though build/bin holds a map folder, and it is taken although the
    // tree was never given usr/share/x.
    EXPECT_EQ(DataPaths::dataFolder({build.at("build/bin"), installed.at("usr/share/x")}),
              installed.at("usr/share/x"));
    EXPECT_EQ(DataPaths::libraryFolder(build.at("build/bin")), build.at("build/lib"));
    EXPECT_EQ(DataPaths::libraryFolder(installed.at("usr/bin")), installed.at("usr/" + libs));
    EXPECT_TRUE(data.startsWith(QLatin1String("share/")));
    EXPECT_TRUE(libs.startsWith(QLatin1String("lib/")) && libs.endsWith(QLatin1String("/vanto")));
}

TEST(SurveyFileSearch, LooksAtTheOptionThenTheWorkingFolderThenTheDataFolder)
{
    using From = SurveyFileSearch::From;
    Tree withBoth({"work/vanto.mdb", "home/vanto/vanto.mdb", "elsewhere/"});
    Tree dataOnly({"work/", "home/vanto/vanto.mdb"});
    Tree none({"work/", "home/"});
    struct Case
    {
        const char *name;
        // A reference, because Tree holds a QTemporaryDir, which cannot be copied.
        const Tree &tree;
        QString option;
        From from;
        QString path;
    };
    // The option's path is returned although elsewhere/survey.mdb does not exist: a named file is
    // not swapped for one found in another place. With no file anywhere, the path is still filled
    // in, with its place in the data folder.
    const Case cases[] = {
        {"option wins", withBoth, withBoth.at("elsewhere/survey.mdb"), From::Option,
         withBoth.at("elsewhere/survey.mdb")},
        {"working folder", withBoth, QString(), From::WorkingFolder, withBoth.at("work/vanto.mdb")},
        {"data folder", dataOnly, QString(), From::DataFolder, dataOnly.at("home/vanto/vanto.mdb")},
        {"none yet", none, QString(), From::Nowhere, none.at("home/vanto/vanto.mdb")},
    };
    for (const Case &c : cases) {
        const auto found = SurveyFileSearch::find({c.option, c.tree.at("work"), c.tree.at("home")});
        EXPECT_EQ(found.from, c.from) << c.name;
        EXPECT_EQ(found.path, c.path) << c.name;
    }
}

TEST(CommandLine, TakesTheDatabaseAndAnswersHelpAndVersion)
{
    // The version case expects "Vanto 1.2.3", which is put together from these two settings. They
    // are static and can be set without an application object.
    QCoreApplication::setApplicationName(QStringLiteral("Vanto"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    using Action = CommandLine::Action;
    struct Case
    {
        QStringList args;
        Action action;
        QString database;
        // Where it is left empty the check passes for whatever text comes back, since a QString
        // contains the empty string.
        QString textHas;
    };
    const Case cases[] = {
        {{}, Action::Run, QString(), QString()},
        {{"--database", "/media/stick/vanto.mdb"}, Action::Run, "/media/stick/vanto.mdb", {}},
        {{"--database=a.mdb"}, Action::Run, "a.mdb", {}},
        {{"--help"}, Action::ShowHelp, {}, "--database <FILE>"},
        {{"-h"}, Action::ShowHelp, {}, "--version"},
        {{"--help"}, Action::ShowHelp, {}, "--remind"},
        {{"--remind"}, Action::Remind, QString(), {}},
        {{"--remind", "--database", "a.mdb"}, Action::Remind, "a.mdb", {}},
        {{"--remind", "vanto.mdb"}, Action::Fail, {}, "vanto.mdb"},
        {{"--version"}, Action::ShowVersion, {}, "Vanto 1.2.3"},
        {{"--database"}, Action::Fail, {}, "database"},
        {{"--frobnicate"}, Action::Fail, {}, "frobnicate"},
        {{"vanto.mdb"}, Action::Fail, {}, "vanto.mdb"},
    };
    for (const Case &c : cases) {
        // The first entry takes the place of the program's name, as in argv, and is not read as an
        // argument.
        const CommandLine line = CommandLine::parse(QStringList{"vanto"} + c.args);
        const QString name = c.args.join(' ');
        EXPECT_EQ(line.action, c.action) << qPrintable(name);
        EXPECT_EQ(line.database, c.database) << qPrintable(name);
        EXPECT_TRUE(line.text.contains(c.textHas)) << qPrintable(name + ": " + line.text);
    }

    const char *help[] = {"vanto", "--database", "x", "--help"};
    // The last word begins like --version but is the value of --database, so it must not count as
    // a request for text.
    const char *run[] = {"vanto", "--database", "--version.mdb"};
    // Takes the count and the array in the form main receives them; the casts only fit the
    // literals to char **.
    EXPECT_TRUE(CommandLine::asksForText(4, const_cast<char **>(help)));
    EXPECT_FALSE(CommandLine::asksForText(3, const_cast<char **>(run)));
    const char *remind[] = {"vanto", "--database", "x", "--remind"};
    EXPECT_TRUE(CommandLine::asksToRemind(4, const_cast<char **>(remind)));
    EXPECT_FALSE(CommandLine::asksToRemind(3, const_cast<char **>(run)));
}

} // namespace
