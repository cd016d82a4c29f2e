/*
 * Names the application, sets its icon, and wraps event delivery so that a SqliteError or
 * std::exception escaping a handler ends in stopProgram().
 */
#include "VantoApplication.h"

#include "database/Recordset.h"
#include "database/Sqlite.h"
#include "util/Prompter.h"
#include "windowkit/ShellArt.h"

#include <QIcon>

#include <cstdlib>

namespace vanto {

VantoApplication::VantoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    nameProgram();
    // The desktop matches the windows with the launcher by this name.
    setDesktopFileName(QStringLiteral("org.vanto.Vanto"));
    // Every window carries the program's calendar.
    setWindowIcon(QIcon(CalendarIcon(64)));
}

void VantoApplication::nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vanto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTO_VERSION));
}

bool VantoApplication::notify(QObject *receiver, QEvent *event)
{
    // Neither catch returns a value, which is allowed only because stopProgram() never comes back.
    try {
        return QApplication::notify(receiver, event);
    } catch (const SqliteError &e) {
        stopProgram(QStringLiteral("Error %1: %2").arg(e.code()).arg(e.message()));
    } catch (const std::exception &e) {
        stopProgram(QString::fromUtf8(e.what()));
    }
}

void stopProgram(const QString &message)
{
    msgBox(message, MsgButtons::Ok, MsgIcon::Critical);
    // std::exit does not unwind the stack: main()'s locals are not destroyed, and its steps after
    // exec(), such as finishAtExit(), are not reached.
    std::exit(1);
}

} // namespace vanto
