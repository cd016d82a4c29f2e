/*
 * Turns the program's arguments into an action with its text, and prints that text with an exit
 * status. There are two passes: the static checks scan the raw argv and need no application
 * object, while parse() does the full reading with Qt's parser. finish() then handles the outcomes
 * that end without a window.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

namespace vanto {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("The diary of a household taking part in an activity and travel survey."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption database(
        QStringLiteral("database"),
        tr("Use the survey file FILE instead of vanto.mdb in the working folder or in "
           "the data folder."),
        tr("FILE"));
    parser.addOption(database);
    const QCommandLineOption remind(
        QStringLiteral("remind"),
        tr("Show a desktop notification when a day of the survey week is waiting to be "
           "finalized, then end (run by the evening reminder's timer)."));
    parser.addOption(remind);

    CommandLine line;
    // Unlike process(), parse() does not end the program on an error, so the message can travel in
    // the result. The order of the branches sets what wins: an unknown option beats --help, and
    // --help beats --version and a stray argument.
    if (!parser.parse(arguments)) {
        line.action = Action::Fail;
        line.text = parser.errorText();
    } else if (parser.isSet(help)) {
        line.action = Action::ShowHelp;
        line.text = parser.helpText();
    } else if (parser.isSet(version)) {
        line.action = Action::ShowVersion;
        // The line end belongs to the text because finish() prints it with fputs, which adds none.
        line.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion());
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = Action::Fail;
        line.text = tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
    } else {
        // The value is empty when the option was not given. The action stays Run unless --remind
        // is set, and --database may accompany either.
        line.database = parser.value(database);
        if (parser.isSet(remind))
            line.action = Action::Remind;
    }
    return line;
}

bool CommandLine::asksForText(int argc, char **argv)
{
    // Index 0 is the program's own name, so the scan starts at 1.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" ||
            a == "--version")
            return true;
    }
    // The reminder is run by a timer, without a screen, and answers itself.
    return !asksToRemind(argc, argv) && !screenReachable(argc, argv);
}

QString CommandLine::missingDatabaseText(const QString &path)
{
    return tr("Vanto cannot find the survey file %1 named after --database.\r\n\r\nPlease "
              "check the file's name and folder.")
        .arg(QDir::toNativeSeparators(path));
}

bool CommandLine::screenReachable(int argc, char **argv)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        // A variable that is set but empty counts as no display.
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        // Only the option's presence is checked, not the platform named after it.
        if (QByteArray(argv[i]) == "-platform")
            return true;
    }
    return false;
}

bool CommandLine::asksToRemind(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--remind")
            return true;
    }
    return false;
}

int CommandLine::finish() const
{
    // Requested text goes to stdout with status 0, while complaints go to stderr, so redirected
    // output stays free of them.
    switch (action) {
    case Action::ShowHelp:
    case Action::ShowVersion:
        std::fputs(qPrintable(text), stdout);
        return 0;
    case Action::Fail:
        std::fprintf(stderr, "%s\n%s\n", qPrintable(text),
                     qPrintable(tr("Try --help for the options.")));
        return 2;
    // Run arrives here when a window was wanted but no screen was found; status 1 sets this apart
    // from wrong options, which give 2.
    case Action::Run:
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("Vanto needs a screen: it was started without a display.")));
        return 1;
    case Action::Remind:
        // The reminder has no text to print here and counts as success.
        break;
    }
    return 0;
}

} // namespace vanto
