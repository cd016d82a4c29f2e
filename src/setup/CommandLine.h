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
    // Whether argv asks only for text (help or version), which needs no
    // screen: the program then answers before it opens a window.
    static bool asksForText(int argc, char **argv);
    // Whether argv asks for the reminder, which needs no screen either.
    static bool asksToRemind(int argc, char **argv);
    // Prints the text where it belongs and gives the exit status.
    int finish() const;
};

} // namespace vanto
