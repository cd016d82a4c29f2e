#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A session D-Bus of the test's own (never the machine's), with the test's
// notification service on it recording every Notify call.
class PrivateBus
{
public:
    // invokeKey: the action the service chooses after each Notify; empty
    // closes the notification instead.
    void start(const QString &invokeKey = {})
    {
        ASSERT_TRUE(m_dir.isValid());
        // The session bus's own configuration, listening in the test's folder.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"),
                        QStringLiteral("--address=unix:dir=") + m_dir.path(),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(10000)) << "dbus-daemon did not start";
        ASSERT_TRUE(m_daemon.waitForReadyRead(10000)) << "dbus-daemon gave no address";
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty());

        m_record = m_dir.filePath(QStringLiteral("notifications.txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_service.setProcessEnvironment(env);
        QStringList args{m_record};
        if (!invokeKey.isEmpty())
            args << QStringLiteral("--invoke") << invokeKey;
        m_service.start(QStringLiteral(NOTIFICATION_RECORDER), args);
        ASSERT_TRUE(m_service.waitForReadyRead(10000))
            << "the notification service did not start: "
            << m_service.readAllStandardError().toStdString();
        ASSERT_EQ(m_service.readLine().trimmed(), "ready");
    }

    ~PrivateBus()
    {
        for (QProcess *p : {&m_service, &m_daemon}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    QString address() const { return m_address; }

    // The Notify calls so far, one line each.
    QStringList notifications() const
    {
        QFile f(m_record);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_service;
    QString m_address;
    QString m_record;
};
