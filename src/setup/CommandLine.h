#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vanto {

// The program's options: --database FILE, --remind, --help and --version.
// Everything else a household needs it finds by itself.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Action
    {
        Run,
        Remind, // tell of a day waiting to be finalized, without a window
        ShowHelp,
        ShowVersion,
        Fail
    };

    Action action = Action::Run;
    QString database;
    // The help or version text, or why the options are wrong.
    QString text;

    // arguments as QCoreApplication::arguments() gives them, the program
    // first; the help text needs an application object.
    static CommandLine parse(const QStringList &arguments);
    // Whether argv asks only for text (help or version), or there is no
    // screen to open a window on: the program then answers before it opens
    // one, so a wrong option gets its message and status 2 instead of the
    // windowing system's abort.
    static bool asksForText(int argc, char **argv);
    // Whether argv asks for the reminder, which needs no screen either.
    static bool asksToRemind(int argc, char **argv);
    // Whether a window could be shown: a display, or a platform named by
    // the environment or by Qt's -platform option.
    static bool screenReachable(int argc, char **argv);
    // The message for a --database FILE that is not there: it names the
    // file as given, since no folder to start from would help.
    static QString missingDatabaseText(const QString &path);
    // Prints the text where it belongs and gives the exit status; a run
    // asked for without a screen is refused with status 1.
    int finish() const;
};

} // namespace vanto
