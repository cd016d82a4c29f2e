#pragma once

#include <QObject>
#include <QString>
#include <chrono>

namespace vanto::remind {

// One notification of the desktop's notification service
// (org.freedesktop.Notifications on the session D-Bus), with one action.
class DesktopNotification : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        QString summary;
        QString body;
        QString actionLabel;
    };

    // Shows the message; false, with why() saying why, when no service
    // took it.
    bool show(const Message &message);
    QString why() const { return m_why; }

    // Waits until the person chooses the action (true), the notification is
    // closed, or the wait is over.
    bool waitForAction(std::chrono::milliseconds limit);

signals:
    void ended();

private slots:
    void actionInvoked(uint id, const QString &key);
    void closed(uint id, uint reason);

private:
    uint m_id = 0;
    bool m_shown = false;
    bool m_chosen = false;
    bool m_ended = false;
    QString m_why;
};

} // namespace vanto::remind
