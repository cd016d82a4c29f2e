// A notification service of the tests' own on a private session bus: it
// takes the name org.freedesktop.Notifications, writes one line per Notify
// call to the record file (app, summary, body, actions, tab-separated), and
// then either closes the notification or, with --invoke KEY, chooses its
// action KEY, as a person would.
//   notification-recorder RECORD_FILE [--invoke KEY]
// Prints "ready" once it holds the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    Notifications(QString record, QString invoke) : m_record(record), m_invoke(invoke) {}

public slots:
    uint Notify(const QString &app, uint, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &, int)
    {
        const uint id = ++m_last;
        QFile f(m_record);
        if (f.open(QIODevice::Append)) {
            f.write(QStringList{app, summary, body, actions.join(QLatin1Char('|'))}
                        .join(QLatin1Char('\t'))
                        .toUtf8() +
                    '\n');
        }
        // After the answer has gone, as a real service would.
        QTimer::singleShot(50, this, [this, id] {
            if (m_invoke.isEmpty())
                emit NotificationClosed(id, 2);
            else
                emit ActionInvoked(id, m_invoke);
        });
        return id;
    }
    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &key);

private:
    QString m_record;
    QString m_invoke;
    uint m_last = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const int at = args.indexOf(QStringLiteral("--invoke"));
    Notifications service(args.at(1), at > 0 ? args.value(at + 1) : QString());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "cannot serve: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}

#include "NotificationRecorder.moc"
