/*
 * Blocks closing in two ways at once: the window flags drop the close button, and an event filter
 * swallows close events. The filter is a named direct child of the window, and its presence is the
 * only record that the command is removed, so removing twice changes nothing. ForceClose opens the
 * filter for one call.
 */
#include "RemoveCloseCommand.h"

#include <QCloseEvent>
#include <QWidget>

namespace vanto {

namespace {

const char *const refuserName = "vantoCloseRefuser";

class CloseRefuser : public QObject
{
public:
    explicit CloseRefuser(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(refuserName));
    }

    // True only while ForceClose is closing the window.
    bool allowed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && !allowed) {
            event->ignore();
            // Ends delivery here, so the window's own closeEvent does not run for a refused close.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

CloseRefuser *refuserOf(QWidget *window)
{
    // The cast rests on the name alone: no other direct child may carry it.
    return static_cast<CloseRefuser *>(
        window->findChild<QObject *>(QLatin1String(refuserName), Qt::FindDirectChildrenOnly));
}

} // namespace

void RemoveCloseCommand(QWidget *window)
{
    if (!window || refuserOf(window))
        return;
    const bool wasVisible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    // A window with the default frame names no buttons; naming them keeps
    // its title, menu and minimize/maximize buttons once the frame is customized.
    if (!(flags & Qt::CustomizeWindowHint))
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    window->setWindowFlags((flags | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    window->installEventFilter(new CloseRefuser(window));
    // Changing the flags hides a shown window.
    if (wasVisible)
        window->show();
}

void RestoreCloseCommand(QWidget *window)
{
    CloseRefuser *refuser = window ? refuserOf(window) : nullptr;
    if (!refuser)
        return;
    // Deleting the filter also uninstalls it, so closing works again even before the button
    // returns.
    delete refuser;
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(window->windowFlags() | Qt::WindowCloseButtonHint);
    if (wasVisible)
        window->show();
}

bool ForceClose(QWidget *window)
{
    if (!window)
        return false;
    CloseRefuser *refuser = refuserOf(window);
    if (!refuser)
        return window->close();
    refuser->allowed = true;
    // The window's own close handler may still refuse, and the result says so.
    const bool closed = window->close();
    refuser->allowed = false;
    return closed;
}

} // namespace vanto
