// vanto-admin: the survey staff's tool. Parses the command line only; the
// work is in the vanto_admin library.

#include "DemoFolder.h"
#include "FileCheck.h"
#include "LanguageSetting.h"
#include "Progress.h"
#include "SurveyFile.h"
#include "backoffice/AnalysisStore.h"
#include "backoffice/Audit.h"
#include "backoffice/Collect.h"
#include "backoffice/Export.h"
#include "backoffice/HouseholdBox.h"
#include "backoffice/SurveyPack.h"
#include "backoffice/TerminalText.h"
#include "report/HtmlReport.h"
#include "report/ReportCatalogue.h"
#include "util/Clock.h"
#include "util/OwnerOnly.h"
#include "util/SurveyLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>

using namespace vanto::admin;

namespace {

// Also what check returns for a damaged file, where nothing is thrown.
constexpr int FailureExit = 1;
// Returned by main's UsageError handler alone, so a command reports a wrong command line by
// throwing, not by returning this.
constexpr int UsageExit = 2;
// collect: the run went through but some archives were skipped.
constexpr int SkippedExit = 3;

// The one description of the command line: --help prints it, and the
// manual page is made from it by help2man at build time.
const char *const Usage =
    "Usage: vanto-admin COMMAND [OPTION]... [FILE]...\n"
    "The survey staff's tool for Vanto survey files: makes the households' survey\n"
    "files and boxes, and collects, audits and exports the weeks they send.\n"
    "\n"
    "Commands:\n"
    "  create --out FILE --household GROUP:USERID:PASSWORD [--household ...]\n"
    "         [--language en|es]\n"
    "      Makes a new survey database with one login row per household, with the\n"
    "      sample catalogue in English (the default) or Spanish.\n"
    "      USERID is the number the household types as its Group Id.\n"
    "      Never overwrites FILE. --language sets the program's language in\n"
    "      the vanto.ini beside FILE ([Survey] Language).\n"
    "  demo [--language en|es] DIR\n"
    "      Makes DIR/vanto.mdb with three demo households and DIR/vanto.ini,\n"
    "      and DIR/es/ with the Spanish demo household 1004 (Language=es), and\n"
    "      prints the households' login numbers. With --language, only the\n"
    "      demo of that language, in DIR.\n"
    "  list FILE\n"
    "      Prints each household's progress: interview, survey week and the\n"
    "      days each member has finalized.\n"
    "  check FILE\n"
    "      Runs SQLite's full integrity check on a survey file and prints each\n"
    "      household's progress. Exits with 1 when the file is damaged.\n"
    "  restore --from COPY FILE\n"
    "      Puts the copy COPY (one from the backups folder beside the file) in\n"
    "      place of FILE, after checking it; the file that was there is kept\n"
    "      beside it as <name>-damaged-<date>_<time>.mdb.\n"
    "  prepare --survey-key-file F [--settings INI] --household G:U:P --out DIR\n"
    "      Makes one household's box: DIR/vanto.mdb with that household and\n"
    "      DIR/vanto.ini with INI's settings and the household's own archive\n"
    "      password, derived from the survey key in F (its first line, at\n"
    "      least 16 characters). A folder that holds either file is refused.\n"
    "  pack (--archive-password-file F | --survey-key-file F) --out DIR FILE\n"
    "      Packs each household of the survey file FILE as its program sends it:\n"
    "      DIR/Grp_<group>_<day>.zip, AES-256 encrypted with the password in F\n"
    "      or with each household's password from the survey key in F.\n"
    "  collect (--archive-password-file F | --survey-key-file F) [--store URL]\n"
    "          ARCHIVE|DIR...\n"
    "      Loads the households of the archives (and of the *.zip files of each\n"
    "      folder) into the analysis store. A household sent again replaces its\n"
    "      earlier rows; a bad archive is reported and skipped.\n"
    "  audit [--store URL] [--csv FILE]\n"
    "      Per household member: days finalized, gaps and overlaps in them, plan\n"
    "      changes and decision questions answered; as a table and as CSV.\n"
    "  export [--store URL] --out DIR\n"
    "      Writes a CSV file per table and GeoJSON of places and GPS tracks.\n"
    "  report [--store URL] --out DIR [--language en|es]\n"
    "      Writes the survey's progress as HTML pages that open offline in any\n"
    "      browser: DIR/index.html (households by stage, days finalized per\n"
    "      survey day, last arrival, households falling behind) and a page per\n"
    "      household with each member's week, planned against final.\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "  URL is sqlite:PATH (default: survey.sqlite beside the archives for collect,\n"
    "  in the current folder otherwise) or postgresql://USER@HOST:PORT/DATABASE.\n"
    "  Keep a PostgreSQL password in ~/.pgpass or PGPASSWORD, not in the URL.\n"
    "  Password and key files should be readable by their owner only; the tool\n"
    "  never prints them. Everything it writes is readable by its owner only.\n"
    "\n"
    "Exit status:\n"
    "  0  the command did its work\n"
    "  1  it failed (a file that cannot be read or written, a store that fails,\n"
    "     a damaged survey file for check)\n"
    "  2  a wrong command line\n"
    "  3  collect went through, but some archives were skipped (named on\n"
    "     standard error)\n";

// A wrong command line, as opposed to work that failed: main answers it with the usage text and
// status 2, an AdminError with the message alone and status 1.
struct UsageError
{
    QString message;
};

// Reads its options in a loop of its own because --household may be repeated, which parseOptions
// refuses. All options are checked before createSurveyFile is called, so a wrong command line
// makes no file.
int runCreate(const QStringList &args, QTextStream &out)
{
    QString file;
    QString language;
    QList<HouseholdLogin> households;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Every option here takes a value, so this one test keeps each args[++i] below in range.
        // It comes before the name is looked at: a lone unknown option at the end is told that it
        // needs a value.
        if (i + 1 >= args.size())
            throw UsageError{QStringLiteral("%1 needs a value.").arg(a)};
        if (a == QLatin1String("--out")) {
            if (!file.isEmpty())
                throw UsageError{QStringLiteral("--out is given twice.")};
            // The increment steps over the value, which is therefore not read as an option even if
            // it starts with two dashes.
            file = args[++i];
        } else if (a == QLatin1String("--language")) {
            language = args[++i];
            // A language the program does not have is a wrong command line.
            if (!vanto::surveyLanguages().contains(language.trimmed().toLower()))
                throw UsageError{
                    QStringLiteral("The program has no language %1; use %2.")
                        .arg(language, vanto::surveyLanguages().join(QStringLiteral(" or ")))};
        } else if (a == QLatin1String("--household")) {
            // A malformed login is a mistake on the command line, so the AdminError is turned into
            // a UsageError: status 2 with the usage text instead of status 1.
            try {
                households.append(parseHouseholdLogin(args[++i]));
            } catch (const AdminError &e) {
                throw UsageError{e.message()};
            }
        } else {
            throw UsageError{QStringLiteral("Unknown option %1.").arg(a)};
        }
    }
    if (file.isEmpty())
        throw UsageError{QStringLiteral("create needs --out FILE.")};
    if (households.isEmpty())
        throw UsageError{QStringLiteral("create needs at least one --household.")};
    // An empty language means that none was asked for. It has to stay empty until the end: the
    // catalogue is then made in English, but no language is written to the settings.
    if (!language.isEmpty())
        language = checkedLanguage(language);
    createSurveyFile(file, households, language.isEmpty() ? QStringLiteral("en") : language);
    out << QStringLiteral("Made %1 with %2 household(s).\n").arg(file).arg(households.size());
    // The settings are written while this line is being put together, after the survey file
    // exists; the message appears only if that write did not throw.
    if (!language.isEmpty())
        out << QStringLiteral("Set Language=%1 in %2.\n")
                   .arg(language, writeSurveyLanguage(file, language));
    return 0;
}

// Options of the back-office commands: "--name value" pairs and the rest.
struct Options
{
    // Keyed by the option with its dashes, as in "--out".
    QHash<QString, QString> values;
    QStringList positional;
};

// Splits the arguments: {"--out", "boxes", "week.mdb"} gives values["--out"] = "boxes" and
// positional = {"week.mdb"}. The caller names the options it knows and checks for itself which are
// required. There are no options without a value, and an argument with a single dash counts as
// positional.
Options parseOptions(const QStringList &args, const QStringList &known)
{
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            o.positional.append(a);
            continue;
        }
        // This also refuses --help after a command; run() knows it only as the first argument.
        if (!known.contains(a))
            throw UsageError{QStringLiteral("Unknown option %1.").arg(a)};
        if (i + 1 >= args.size())
            throw UsageError{QStringLiteral("%1 needs a value.").arg(a)};
        // Without this test the insert below would silently replace the earlier value.
        if (o.values.contains(a))
            throw UsageError{QStringLiteral("%1 is given twice.").arg(a)};
        // The next argument is taken as the value whatever it looks like, so "--out --store" names
        // a folder "--store".
        o.values.insert(a, args[++i]);
    }
    return o;
}

// The English demo and, in its es/ folder, the Spanish one; or only the
// demo of the language asked for.
int runDemo(const QStringList &args, QTextStream &out)
{
    const Options o = parseOptions(args, {QStringLiteral("--language")});
    if (o.positional.size() != 1)
        throw UsageError{QStringLiteral("demo needs exactly one folder.")};
    const QString dir = o.positional.first();
    // The one demo goes into the folder itself; the es subfolder is used only when both are made.
    if (o.values.contains(QStringLiteral("--language"))) {
        const QString language = checkedLanguage(o.values.value(QStringLiteral("--language")));
        out << describeDemoFolder(makeDemoFolder(dir, language));
        return 0;
    }
    // The two demos are made one after the other, and nothing here removes the first if the second
    // fails.
    out << describeDemoFolder(makeDemoFolder(dir));
    const QString spanish = QDir(dir).filePath(QStringLiteral("es"));
    out << QLatin1Char('\n') << describeDemoFolder(makeDemoFolder(spanish, QStringLiteral("es")));
    out << QStringLiteral("\nStart the program in %1 for the English edition, in %2 for the "
                          "Spanish one.\n")
               .arg(dir, spanish);
    return 0;
}

// The commands use the same constants to declare an option and to look it up, so the two spellings
// cannot drift apart.
const QString PasswordOption = QStringLiteral("--archive-password-file");
const QString SurveyKeyOption = QStringLiteral("--survey-key-file");
const QString StoreOption = QStringLiteral("--store");
const QString OutOption = QStringLiteral("--out");

// The shared password or, with a survey key, each household's own.
ArchivePasswords passwordsFrom(const Options &o)
{
    // Equal flags cover both mistakes: neither option given (false, false) and both given (true,
    // true). Past the test exactly one is set, so keyed alone decides.
    const bool shared = o.values.contains(PasswordOption);
    const bool keyed = o.values.contains(SurveyKeyOption);
    if (shared == keyed)
        throw UsageError{
            QStringLiteral("%1 is needed (or %2, not both).").arg(PasswordOption, SurveyKeyOption)};
    // The key or password file is read here, so callers test the rest of their command line first.
    if (keyed)
        return ArchivePasswords::fromSurveyKey(readSurveyKeyFile(o.values.value(SurveyKeyOption)));
    return readPasswordFile(o.values.value(PasswordOption));
}

// An existing store for reading: a missing SQLite file is an error, not a
// new empty store.
std::unique_ptr<AnalysisStore> existingStore(const Options &o)
{
    // The default is relative to the current folder, unlike that of collect, which looks beside
    // the archives.
    const QString url = o.values.value(StoreOption, QStringLiteral("sqlite:survey.sqlite"));
    // "sqlite:/data/s.sqlite" loses its seven-letter prefix and "/data/s.sqlite" is tested; a text
    // without the prefix is taken as a path. A PostgreSQL store is no file, so its absence is left
    // for openStore to find.
    if (!isPostgresUrl(url)) {
        const QString path =
            url.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive) ? url.mid(7) : url;
        if (!QFileInfo::exists(path))
            throw AdminError(QStringLiteral("There is no store %1.").arg(path));
    }
    return openStore(url);
}

// A missing file or folder argument is reported before the password file is opened or anything is
// packed.
int runPack(const QStringList &args, QTextStream &out)
{
    const Options o = parseOptions(args, {PasswordOption, SurveyKeyOption, OutOption});
    if (o.positional.size() != 1)
        throw UsageError{QStringLiteral("pack needs exactly one survey file.")};
    if (!o.values.contains(OutOption))
        throw UsageError{QStringLiteral("pack needs --out DIR.")};
    // Today's date goes into the archive names as the day of the month, so the same file packed on
    // another day of the month gets other names.
    const QStringList archives = packHouseholds(o.positional.first(), o.values.value(OutOption),
                                                passwordsFrom(o), vanto::Clock::today());
    for (const QString &a : archives)
        out << QStringLiteral("Packed %1\n").arg(a);
    return 0;
}

// --from is declared here and not with the shared options because no other command takes it.
int runRestore(const QStringList &args, QTextStream &out)
{
    const QString fromOption = QStringLiteral("--from");
    const Options o = parseOptions(args, {fromOption});
    if (!o.values.contains(fromOption))
        throw UsageError{QStringLiteral("restore needs --from COPY.")};
    if (o.positional.size() != 1)
        throw UsageError{QStringLiteral("restore needs exactly one survey file.")};
    // The copy comes first, the file to be replaced second; swapped, the damaged file would be put
    // in place of its own backup.
    out << restoreSurveyFile(o.values.value(fromOption), o.positional.first());
    return 0;
}

// Unlike the commands that read a store, this one calls openStore directly, since the first
// collect has no store yet.
int runCollect(const QStringList &args, QTextStream &out)
{
    const Options o = parseOptions(args, {PasswordOption, SurveyKeyOption, StoreOption});
    if (o.positional.isEmpty())
        throw UsageError{QStringLiteral("collect needs at least one archive or folder.")};
    // Passwords and archive paths are settled before the store is opened, so a mistake in them
    // does not leave a new empty store behind.
    const ArchivePasswords passwords = passwordsFrom(o);
    const QStringList archives = collectArchivePaths(o.positional);
    QString url = o.values.value(StoreOption);
    // An absent --store and an empty one are treated alike.
    if (url.isEmpty()) {
        // The first argument alone decides: "collect in/a.zip other" uses in/survey.sqlite, and
        // "collect week1" with a folder week1 uses week1/survey.sqlite.
        const QFileInfo first(o.positional.first());
        const QString dir = first.isDir() ? first.filePath() : first.path();
        url = QStringLiteral("sqlite:") + QDir(dir).filePath(QStringLiteral("survey.sqlite"));
    }
    std::unique_ptr<AnalysisStore> store = openStore(url);
    // Standard error is tested because the bar is written there: it still shows when standard
    // output goes to a file, and a log of standard error stays free of it.
    const bool terminal = isatty(fileno(stderr));
    QTextStream err(stderr);
    const CollectSummary summary =
        collectArchives(archives, passwords, *store, [&](int done, int total, const QString &name) {
            if (!terminal)
                return;
            // The carriage return goes back to the start of the line, so each call overwrites the
            // last. Padding to 79 characters wipes the rest of a longer name, and cutting at 79
            // keeps the bar from wrapping on a terminal of 80 columns.
            err << '\r' << progressBar(done, total, name).leftJustified(79).left(79);
            if (done == total)
                err << '\n';
            // The stream buffers, so without this the bar would lag behind the work.
            err.flush();
        });
    // The URL is masked because a PostgreSQL URL can carry a password.
    out << QStringLiteral("Store: %1\n").arg(maskedStoreUrl(url)) << formatSummary(summary);
    // Flushed before the next line goes to the other stream, so that the two appear in this order
    // on a terminal.
    out.flush();
    // Scripts read the outcome from standard error and the exit status.
    err << "vanto-admin: collect: " << formatShortSummary(summary);
    // One skipped archive is enough for status 3; the others have been loaded all the same.
    return summary.count(CollectResult::Kind::Skipped) > 0 ? SkippedExit : 0;
}

// Takes exactly one household, since parseOptions refuses a second --household; create is the
// command that takes several.
int runPrepare(const QStringList &args, QTextStream &out)
{
    const QString settingsOption = QStringLiteral("--settings");
    const QString householdOption = QStringLiteral("--household");
    const Options o =
        parseOptions(args, {SurveyKeyOption, settingsOption, householdOption, OutOption});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("Unexpected %1.").arg(o.positional.first())};
    // --settings is not among the required options; when absent, its value goes on as an empty
    // string.
    for (const QString &needed : {SurveyKeyOption, householdOption, OutOption})
        if (!o.values.contains(needed))
            throw UsageError{QStringLiteral("prepare needs %1.").arg(needed)};
    HouseholdLogin login;
    // Only the parsing stands inside the try: an AdminError from reading the key file or making
    // the box is no usage mistake and keeps status 1.
    try {
        login = parseHouseholdLogin(o.values.value(householdOption));
    } catch (const AdminError &e) {
        throw UsageError{e.message()};
    }
    const HouseholdBox box = prepareHouseholdBox(o.values.value(OutOption), login,
                                                 readSurveyKeyFile(o.values.value(SurveyKeyOption)),
                                                 o.values.value(settingsOption));
    out << QStringLiteral("Made %1 and %2 for household %3.\n")
               .arg(box.databasePath, box.settingsPath)
               .arg(login.groupId);
    return 0;
}

int runAudit(const QStringList &args, QTextStream &out)
{
    const QString csvOption = QStringLiteral("--csv");
    const Options o = parseOptions(args, {StoreOption, csvOption});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("Unexpected %1.").arg(o.positional.first())};
    // The store lives until the end of this statement and is closed before anything is printed, so
    // the rows must not refer back to it.
    const QList<MemberAudit> rows = auditStore(*existingStore(o));
    // Printed before the CSV is tried, so the table still comes out when the CSV cannot be
    // written.
    out << formatAuditTable(rows);
    if (o.values.contains(csvOption)) {
        const QString path = o.values.value(csvOption);
        // QSaveFile writes to a temporary file and renames it on commit, so an earlier CSV stays
        // whole if this fails.
        QSaveFile f(path);
        const QByteArray bytes = auditCsv(rows).toUtf8();
        // The tests run left to right and stop at the first failure: commit is reached only when
        // every byte was taken.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            throw AdminError(QStringLiteral("Could not write %1.").arg(path));
        out << QStringLiteral("Wrote %1\n").arg(path);
    }
    return 0;
}

int runExport(const QStringList &args, QTextStream &out)
{
    const Options o = parseOptions(args, {StoreOption, OutOption});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("Unexpected %1.").arg(o.positional.first())};
    if (!o.values.contains(OutOption))
        throw UsageError{QStringLiteral("export needs --out DIR.")};
    // The store is opened for this one statement, after the options have been checked, and closed
    // again when the export returns.
    const QStringList files = exportStore(*existingStore(o), o.values.value(OutOption));
    out << QStringLiteral("Wrote %1 files to %2\n")
               .arg(files.size())
               .arg(o.values.value(OutOption));
    return 0;
}

// The order matters: language, translator, store, report, pages. A language without texts is
// refused before the store is opened.
int runReport(const QStringList &args, QTextStream &out)
{
    const QString languageOption = QStringLiteral("--language");
    const Options o = parseOptions(args, {StoreOption, OutOption, languageOption});
    if (!o.positional.isEmpty())
        throw UsageError{QStringLiteral("Unexpected %1.").arg(o.positional.first())};
    if (!o.values.contains(OutOption))
        throw UsageError{QStringLiteral("report needs --out DIR.")};
    const QString language = o.values.contains(languageOption)
                                 ? checkedLanguage(o.values.value(languageOption))
                                 : QStringLiteral("en");
    // Declared at function level because the application does not take it over; it has to live
    // until the pages are written, and its destructor removes it again.
    QTranslator translator;
    // English is the language of the source texts and needs no file; "es" loads vanto_report_es
    // from the program's resources.
    if (language != QLatin1String("en")) {
        if (!translator.load(QStringLiteral("vanto_report_") + language,
                             QStringLiteral(":/translations")))
            throw AdminError(QStringLiteral("The report has no texts in %1.").arg(language));
        // Texts are looked up when they are used, so this has to precede the building and writing
        // of the report.
        QCoreApplication::installTranslator(&translator);
    }
    std::unique_ptr<AnalysisStore> store = existingStore(o);
    const ReportCatalogue catalogue = readReportCatalogue(language);
    // The day is taken once here and handed in, so the whole report is judged against the same
    // date.
    const SurveyReport report =
        buildReport(*store, catalogue.categories, ReportRules{vanto::Clock::today()});
    const QStringList pages =
        HtmlReport(report, catalogue.categoryNames, language).write(o.values.value(OutOption));
    out << QStringLiteral("Wrote %1 pages to %2\n")
               .arg(pages.size())
               .arg(o.values.value(OutOption));
    return 0;
}

// Picks the command by the first argument and returns the exit status. Commands signal failure by
// throwing; a status other than 0 is returned by collect for skipped archives and by check for a
// damaged file.
int run(const QStringList &args, QTextStream &out)
{
    if (args.isEmpty())
        throw UsageError{QStringLiteral("No command given.")};
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("create"))
        return runCreate(rest, out);
    if (command == QLatin1String("demo"))
        return runDemo(rest, out);
    if (command == QLatin1String("list")) {
        // list and check take their one argument as it stands, without parseOptions, so a name
        // that starts with dashes is a file name here.
        if (rest.size() != 1)
            throw UsageError{QStringLiteral("list needs exactly one file.")};
        out << formatProgress(readProgress(rest.first()));
        return 0;
    }
    if (command == QLatin1String("check")) {
        if (rest.size() != 1)
            throw UsageError{QStringLiteral("check needs exactly one file.")};
        const FileCheck check = checkSurveyFile(rest.first());
        out << check.report;
        // Damage is a result, not an error: the report has been printed, and only the status tells
        // a script.
        return check.whole ? 0 : FailureExit;
    }
    if (command == QLatin1String("restore"))
        return runRestore(rest, out);
    if (command == QLatin1String("pack"))
        return runPack(rest, out);
    if (command == QLatin1String("prepare"))
        return runPrepare(rest, out);
    if (command == QLatin1String("collect"))
        return runCollect(rest, out);
    if (command == QLatin1String("audit"))
        return runAudit(rest, out);
    if (command == QLatin1String("export"))
        return runExport(rest, out);
    if (command == QLatin1String("report"))
        return runReport(rest, out);
    // Help that was asked for goes to standard output with status 0; after a usage error main
    // prints the same text to standard error with status 2.
    if (command == QLatin1String("help") || command == QLatin1String("--help")) {
        out << Usage;
        return 0;
    }
    // VANTO_VERSION is a string literal set by the build.
    if (command == QLatin1String("--version")) {
        out << QStringLiteral("vanto-admin %1\n").arg(QStringLiteral(VANTO_VERSION));
        return 0;
    }
    // Commands match exactly and in lower case, so "Create" or "-h" ends here.
    throw UsageError{QStringLiteral("Unknown command %1.").arg(command)};
}

} // namespace

// Turns what the commands throw into a message on standard error and an exit status. The two setup
// calls come first because they affect what is opened or made later.
int main(int argc, char **argv)
{
    // SQLite takes changes to its global settings only before it is initialised, so this has to
    // precede the first database.
    turnOffSqliteMemoryStatistics();
    // Survey files, boxes, archives, stores and exports hold households'
    // data and passwords.
    vanto::keepNewFilesToOwner();
    QCoreApplication app(argc, argv);
    // Declared outside the try, so that output written before a failure is still flushed when main
    // returns.
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        // The program's own name is dropped; run() sees the command as the first argument.
        return run(app.arguments().mid(1), out);
    } catch (const UsageError &e) {
        err << "vanto-admin: " << e.message << "\n\n" << Usage;
        return UsageExit;
    } catch (const AdminError &e) {
        // The message may quote a name from a household's file, hence the escapes. A line break in
        // it becomes \x0a, so one error stays on one line.
        err << "vanto-admin: " << printable(e.message()) << "\n";
        return FailureExit;
    } catch (const std::exception &e) {
        // Catches what the libraries throw, such as std::bad_alloc, so that it too ends in a
        // message and status 1 instead of an abort.
        err << "vanto-admin: " << printable(QString::fromUtf8(e.what())) << "\n";
        return FailureExit;
    }
}
