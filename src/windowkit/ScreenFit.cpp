#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace vanto {

QRect placedOnScreen(const QRect &window, const QMargins &frame, const QRect &room)
{
    // The room the inside may take.
    const QRect inside = room.marginsRemoved(frame);
    QRect r = window;
    if (r.width() > inside.width())
        r.setWidth(inside.width());
    if (r.height() > inside.height())
        r.setHeight(inside.height());
    if (r.right() > inside.right())
        r.moveRight(inside.right());
    if (r.bottom() > inside.bottom())
        r.moveBottom(inside.bottom());
    if (r.left() < inside.left())
        r.moveLeft(inside.left());
    if (r.top() < inside.top())
        r.moveTop(inside.top());
    return r;
}

namespace {

const char *const keeperName = "vantoScreenKeeper";

// The window manager's frame when known, but never less than a title bar:
// before a window is first placed the platform may know no frame at all.
QMargins frameOf(const QWidget *w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return {qMax(g.left() - f.left(), AssumedFrame.left()),
            qMax(g.top() - f.top(), AssumedFrame.top()),
            qMax(f.right() - g.right(), AssumedFrame.right()),
            qMax(f.bottom() - g.bottom(), AssumedFrame.bottom())};
}

class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(keeperName));
        window->installEventFilter(this);
    }

    void fit()
    {
        QWidget *w = m_window;
        if (!w->isVisible() || w->isMaximized() || w->isFullScreen() || !w->screen())
            return;
        const QRect now = w->geometry();
        const QRect placed = placedOnScreen(now, frameOf(w), w->screen()->availableGeometry());
        if (placed == now)
            return;
        w->setGeometry(placed);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            // After the window system has placed the window.
            if (event->type() == QEvent::Show)
                QTimer::singleShot(0, this, &ScreenKeeper::fit);
            // Its layout grew it for a page that needs more room.
            else if (event->type() == QEvent::Resize && grownByLayout())
                fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A size no larger than the layout needs is the layout's, not one the
    // program chose.
    bool grownByLayout() const
    {
        const QSize least = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
        return m_window->width() <= least.width() || m_window->height() <= least.height();
    }

    QWidget *m_window;
};

} // namespace

void keepOnScreen(QWidget *window)
{
    if (!window ||
        window->findChild<QObject *>(QLatin1String(keeperName), Qt::FindDirectChildrenOnly))
        return;
    auto *keeper = new ScreenKeeper(window);
    keeper->fit();
}

} // namespace vanto
