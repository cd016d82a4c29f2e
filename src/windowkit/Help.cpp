#include "Help.h"

#include "HelpKey.h"
#include "HelpPlacement.h"
#include "HelpWindow.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace vanto {

namespace {

QPointer<QWidget> helpOwner;
QPointer<HelpWindow> helpWindow;

void placeBeside(HelpWindow &help, QWidget *explained)
{
    if (!explained)
        return;
    QScreen *screen = explained->screen();
    if (!screen)
        return;
    help.setGeometry(placeHelpWindow(screen->availableGeometry(), explained->frameGeometry(),
                                     helpClearTop(explained), help.size()));
}

} // namespace

void InitHelp(QWidget *owner)
{
    helpOwner = owner;
    InstallApplicationKeys();
}

void ShowHelpTopic(int contextId)
{
    // Help asked for from a modal dialog must belong to that dialog, or the
    // dialog would block it and the member could neither scroll nor close it.
    QWidget *host = QApplication::activeModalWidget();
    if (!host)
        host = helpOwner;
    if (!helpWindow) {
        helpWindow = new HelpWindow(host);
    } else if (helpWindow->parentWidget() != host) {
        helpWindow->setParent(host, Qt::Window);
    }
    helpWindow->showTopic(contextId);
    // Where the member moved an open help window, it stays.
    if (!helpWindow->isVisible()) {
        QWidget *explained = QApplication::activeWindow();
        if (!explained || explained == helpWindow)
            explained = host;
        placeBeside(*helpWindow, explained ? explained->window() : nullptr);
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void CloseHelp()
{
    if (helpWindow)
        helpWindow->close();
}

HelpWindow *CurrentHelpWindow()
{
    return helpWindow;
}

} // namespace vanto
