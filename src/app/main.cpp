#include "VantoApplication.h"

#include "database/DEVanto.h"
#include "database/DatabaseOpenError.h"
#include "shell/ShellHooks.h"
#include "shell/frmLogin.h"
#include "shell/weekly/CalendarHooks.h"
#include "shell/weekly/frmMain.h"
#include "upload/frmDialogUpload.h"
#include "util/WidgetPrompter.h"

#include <QPointer>

// The program takes no command-line arguments: a household starts it from
// its icon and logs in.
int main(int argc, char **argv)
{
    vanto::VantoApplication app(argc, argv);
    // The program ends where its routing says so (login cancelled, after the
    // interview, File / Exit), never because the last window was hidden
    // between two dialogs.
    app.setQuitOnLastWindowClosed(false);
    vanto::WidgetPrompter prompter;
    vanto::setPrompter(&prompter);

    try {
        vanto::DEVanto::instance().openConnection();
    } catch (const vanto::DatabaseOpenError &e) {
        vanto::msgBox(e.message(), vanto::MsgButtons::Ok, vanto::MsgIcon::Critical);
        return 1;
    }

    vanto::setWeeklyCalendarFactory([] { return new vanto::frmMain; });
    vanto::weekly::calendarHooks().showSendData = [](QWidget *owner) {
        vanto::ShowSendData(owner);
    };

    QPointer<vanto::frmLogin> login = new vanto::frmLogin;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    const int status = app.exec();
    delete login;
    return status;
}
