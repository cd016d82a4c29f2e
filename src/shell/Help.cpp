#include "Help.h"

#include "HelpWindow.h"

#include <QApplication>
#include <QPointer>

namespace vanto {

namespace {

QPointer<QWidget> helpOwner;
QPointer<HelpWindow> helpWindow;

} // namespace

void InitHelp(QWidget *owner)
{
    helpOwner = owner;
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
