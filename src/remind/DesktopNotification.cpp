/*
 * Sends one message to the desktop's notification service over D-Bus and reports whether its
 * action was chosen. show() subscribes to the service's signals, makes the call and keeps the id
 * it gets back; waitForAction() then runs a local event loop in which the two slots receive those
 * signals. The first signal for that id settles the outcome, and nothing resets it, so each
 * notification needs a fresh object.
 */
#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>

namespace vanto::remind {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// How long a service that does not answer is waited for.
constexpr int CallTimeoutMs = 10000;

} // namespace

bool DesktopNotification::show(const Message &message)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_why = QStringLiteral("no session bus: %1").arg(bus.lastError().message());
        return false;
    }
    // Listening first, so an answer that comes at once is not missed.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(closed(uint, uint)));

    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // "default" is a click on the notification itself; the second is the
    // button the services that show buttons show.
    const QStringList actions = {QStringLiteral("default"), message.actionLabel,
                                 QStringLiteral("open"), message.actionLabel};
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.vanto.Vanto"));
    // The service expects urgency as a byte, hence the uchar; 1 is normal urgency.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // Argument types and order must match the Notify signature. The id 0 asks for a new
    // notification rather than replacing one, and -1 leaves the display time to the service.
    call << QStringLiteral("Vanto") << uint(0) << QStringLiteral("vanto") << message.summary
         << message.body << actions << hints << int(-1);
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, CallTimeoutMs);
    if (!reply.isValid()) {
        m_why = reply.error().message();
        return false;
    }
    m_id = reply.value();
    m_shown = true;
    return true;
}

bool DesktopNotification::waitForAction(std::chrono::milliseconds limit)
{
    if (!m_shown)
        return false;
    if (!m_ended) {
        QEventLoop loop;
        // With the loop as context, the timer dies with it if an answer comes first. On a timeout
        // m_chosen is still false.
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        connect(this, &DesktopNotification::ended, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_chosen;
}

void DesktopNotification::actionInvoked(uint id, const QString &key)
{
    // The signals also report other programs' notifications, hence the id test.
    if (!m_shown || id != m_id || m_ended)
        return;
    m_chosen = key == QLatin1String("default") || key == QLatin1String("open");
    m_ended = true;
    emit ended();
}

void DesktopNotification::closed(uint id, uint)
{
    // A close that follows a chosen action stops here, so it cannot disturb the recorded choice.
    if (!m_shown || id != m_id || m_ended)
        return;
    m_ended = true;
    emit ended();
}

} // namespace vanto::remind
