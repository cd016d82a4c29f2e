#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The project's GPS data server, started on a free 127.0.0.1 port for one
// test and stopped after it; what it received is read back from its log.
class GpsServerProcess
{
public:
    // data: the server's JSON data file; flags: its switches.
    explicit GpsServerProcess(const QJsonObject &data, const QStringList &flags = {})
    {
        EXPECT_TRUE(m_dir.isValid());
        const QString dataPath = m_dir.filePath(QStringLiteral("data.json"));
        QFile f(dataPath);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(data).toJson());
        f.close();
        m_log = m_dir.filePath(QStringLiteral("requests.log"));
        QStringList args{QStringLiteral(VANTO_GPS_SERVER), QStringLiteral("--data"), dataPath,
                         QStringLiteral("--log"), m_log};
        m_process.start(QStringLiteral("/usr/bin/python3"), args + flags);
        EXPECT_TRUE(m_process.waitForStarted(5000)) << "the GPS server did not start";
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        const QByteArray line = m_process.readLine().trimmed();
        EXPECT_TRUE(line.startsWith("listening on ")) << line.toStdString();
        m_port = line.mid(13).toInt();
    }

    ~GpsServerProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }

    // Every request received: version, method, path and headers.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> out;
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out << QJsonDocument::fromJson(line).object();
        return out;
    }
    QStringList paths() const
    {
        QStringList p;
        for (const QJsonObject &r : requests())
            p << r.value(QStringLiteral("path")).toString();
        return p;
    }
    // The value of a header of a request ("" when absent).
    static QString header(const QJsonObject &request, const QString &name)
    {
        for (const QJsonValue &h : request.value(QStringLiteral("headers")).toArray())
            if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
                return h.toArray().at(1).toString();
        return QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    int m_port = 0;
};

// Data of one account with units and traces.
inline QJsonObject gpsData(const QString &user, const QString &password, QList<int> units,
                           const QJsonArray &traces = {})
{
    QJsonArray u;
    for (int x : units)
        u.append(x);
    return QJsonObject{
        {QStringLiteral("accounts"), QJsonArray{QJsonObject{{QStringLiteral("user"), user},
                                                            {QStringLiteral("password"), password},
                                                            {QStringLiteral("units"), u}}}},
        {QStringLiteral("traces"), traces}};
}

// A trace with its records: [utc, lat, lon, speed].
inline QJsonObject gpsTrace(int unit, int traceId, const QJsonArray &records)
{
    return QJsonObject{{QStringLiteral("unit"), unit},
                       {QStringLiteral("traceid"), traceId},
                       {QStringLiteral("records"), records}};
}
