// vanto-admin: the survey staff's tool. Parses the command line only; the
// work is in the vanto_admin library.

#include "DemoFolder.h"
#include "Progress.h"
#include "SurveyFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

using namespace vanto::admin;

namespace {

constexpr int UsageExit = 2;
constexpr int FailureExit = 1;

const char *const Usage =
    "Usage:\n"
    "  vanto-admin create --out FILE --household GROUP:USERID:PASSWORD [--household ...]\n"
    "      Makes a new survey database with one login row per household.\n"
    "      USERID is the number the household types as its Group Id.\n"
    "      Never overwrites FILE.\n"
    "  vanto-admin demo DIR\n"
    "      Makes DIR/vanto.mdb with three demo households and DIR/vanto.ini,\n"
    "      and prints the households' login numbers.\n"
    "  vanto-admin list FILE\n"
    "      Prints each household's progress: interview, survey week and the\n"
    "      days each member has finalized.\n";

struct UsageError
{
    QString message;
};

int runCreate(const QStringList &args, QTextStream &out)
{
    QString file;
    QList<HouseholdLogin> households;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (i + 1 >= args.size())
            throw UsageError{QStringLiteral("%1 needs a value.").arg(a)};
        if (a == QLatin1String("--out")) {
            if (!file.isEmpty())
                throw UsageError{QStringLiteral("--out is given twice.")};
            file = args[++i];
        } else if (a == QLatin1String("--household")) {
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
    createSurveyFile(file, households);
    out << QStringLiteral("Made %1 with %2 household(s).\n").arg(file).arg(households.size());
    return 0;
}

int run(const QStringList &args, QTextStream &out)
{
    if (args.isEmpty())
        throw UsageError{QStringLiteral("No command given.")};
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("create"))
        return runCreate(rest, out);
    if (command == QLatin1String("demo")) {
        if (rest.size() != 1)
            throw UsageError{QStringLiteral("demo needs exactly one folder.")};
        out << describeDemoFolder(makeDemoFolder(rest.first()));
        return 0;
    }
    if (command == QLatin1String("list")) {
        if (rest.size() != 1)
            throw UsageError{QStringLiteral("list needs exactly one file.")};
        out << formatProgress(readProgress(rest.first()));
        return 0;
    }
    if (command == QLatin1String("help") || command == QLatin1String("--help")) {
        out << Usage;
        return 0;
    }
    throw UsageError{QStringLiteral("Unknown command %1.").arg(command)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return run(app.arguments().mid(1), out);
    } catch (const UsageError &e) {
        err << "vanto-admin: " << e.message << "\n\n" << Usage;
        return UsageExit;
    } catch (const AdminError &e) {
        err << "vanto-admin: " << e.message() << "\n";
        return FailureExit;
    }
}
