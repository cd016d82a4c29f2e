#include "RemoveCloseCommand.h"

#include <QCloseEvent>
#include <QWidget>

namespace vanto {

namespace {

class CloseRefuser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RemoveCloseCommand(QWidget *window)
{
    if (!window || window->findChild<CloseRefuser *>(QString(), Qt::FindDirectChildrenOnly))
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

} // namespace vanto
