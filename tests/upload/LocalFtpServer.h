#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A real FTP server (pyftpdlib through Debian's python3) on 127.0.0.1 for
// one test: started on a free port, stopped when the object goes. The
// accounts go to the server on its standard input, never its command line.
struct FtpFaults
{
    qint64 stopAfterBytes = 0; // the server ends mid-file
    bool keepHalf = false;     // stores half a file and says OK
    QString tlsCert, tlsKey;   // FTPS only, with this certificate

    static FtpFaults stopAfter(qint64 bytes)
    {
        FtpFaults f;
        f.stopAfterBytes = bytes;
        return f;
    }
    static FtpFaults half()
    {
        FtpFaults f;
        f.keepHalf = true;
        return f;
    }
};

class LocalFtpServer
{
public:
    struct Account
    {
        QString user;
        QString password;
        QString perm = QStringLiteral("elradfmw"); // "elr": may read, not store
    };

    explicit LocalFtpServer(QList<Account> accounts, FtpFaults faults = {})
    {
        QStringList args{QStringLiteral("--accounts-stdin")};
        if (faults.stopAfterBytes > 0)
            args << QStringLiteral("--stop-after") << QString::number(faults.stopAfterBytes);
        if (faults.keepHalf)
            args << QStringLiteral("--keep-half");
        if (!faults.tlsCert.isEmpty())
            args << QStringLiteral("--tls-cert") << faults.tlsCert << QStringLiteral("--tls-key")
                 << faults.tlsKey;
        QJsonArray list;
        for (const Account &a : accounts)
            list.append(QJsonObject{{"user", a.user}, {"password", a.password}, {"perm", a.perm}});
        start(args, QJsonDocument(list).toJson(QJsonDocument::Compact) + "\n");
    }

    // Serves the [Upload] account of a vanto.ini, as the demo does.
    explicit LocalFtpServer(const QString &iniPath)
    {
        start({QStringLiteral("--ini"), iniPath}, {});
    }

    ~LocalFtpServer() { stop(); }

    void start(QStringList args, const QByteArray &input)
    {
        root = dir.filePath(QStringLiteral("received"));
        logPath = dir.filePath(QStringLiteral("ftp.log"));
        args.prepend(QStringLiteral(VANTO_SOURCE_DIR "/tools/ftp-server/vanto-ftpd.py"));
        args << QStringLiteral("--root") << root << QStringLiteral("--port") << QStringLiteral("0")
             << QStringLiteral("--log") << logPath;
        process.start(QStringLiteral("/usr/bin/python3"), args);
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << "the FTP server did not start";
            return;
        }
        process.write(input);
        process.closeWriteChannel();
        QByteArray line;
        while (!line.contains('\n') && process.waitForReadyRead(15000))
            line += process.readAllStandardOutput();
        if (line.startsWith("PORT "))
            port = line.mid(5).trimmed().toInt();
        if (port <= 0)
            ADD_FAILURE() << "the FTP server gave no port: " << line.constData()
                          << process.readAllStandardError().constData();
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    bool running() { return process.state() == QProcess::Running; }

    QByteArray received(const QString &name) const
    {
        QFile f(QDir(root).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Lines the server logged: CONNECT, LOGIN, LOGIN-FAILED, STORED ...
    QStringList log() const
    {
        QFile f(logPath);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &l : log())
            n += l.startsWith(prefix) ? 1 : 0;
        return n;
    }

    // The server writes its log after it has answered, so a busy machine may
    // show the client's failure before the server's line.
    int countSoon(const QString &prefix, int expected, int timeoutMs = 5000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        int n = count(prefix);
        while (n < expected && !deadline.hasExpired()) {
            QThread::msleep(20);
            n = count(prefix);
        }
        return n;
    }

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int p = probe.serverPort();
        probe.close();
        return p;
    }

    QTemporaryDir dir;
    QString root;
    QString logPath;
    QProcess process;
    int port = 0;
};
