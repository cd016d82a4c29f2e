/*
 * Gives upload tests a real FTP server that speaks TLS on the loopback address. TestAuthority runs
 * the openssl program to make an authority and a server certificate; their paths go to
 * VsftpdServer, which writes a configuration, starts the daemon and blocks until it greets. Both
 * report trouble with ADD_FAILURE, which does not end the test, so ok and listening tell a caller
 * whether to go on. The configuration only names the certificate files, so the authority has to be
 * alive when the server starts. Afterwards received() and log() read what the daemon left in the
 * server's own folder.
 */
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A certificate authority made for one test and a certificate for
// 127.0.0.1 signed by it (openssl), in a folder of its own.
struct TestAuthority
{
    // The three commands build on each other: the authority signs itself, the server makes a key
    // and a request, and the authority signs that request. They are joined by &&, so the first
    // failure skips the rest and ok stays false. With -nodes the keys are not encrypted, and no
    // command stops to ask for a passphrase.
    explicit TestAuthority(const QString &name = QStringLiteral("Vanto Test CA"))
    {
        caFile = dir.filePath(QStringLiteral("ca.pem"));
        serverCert = dir.filePath(QStringLiteral("server.pem"));
        serverKey = dir.filePath(QStringLiteral("server.key"));
        const QString caKey = dir.filePath(QStringLiteral("ca.key"));
        const QString request = dir.filePath(QStringLiteral("server.csr"));
        const QString ext = dir.filePath(QStringLiteral("server.ext"));
        QFile extFile(ext);
        extFile.open(QIODevice::WriteOnly);
        // A client that connects to an IP address compares it with the IP entries of
        // subjectAltName, so the address in the subject's CN is not enough.
        extFile.write("subjectAltName=IP:127.0.0.1\n");
        // Closing writes out QFile's buffer; openssl reads this file in the third command.
        extFile.close();
        ok = openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                      "/CN=" + name, "-keyout", caKey, "-out", caFile}) &&
             openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                      serverKey, "-out", request}) &&
             openssl({"x509", "-req", "-in", request, "-CA", caFile, "-CAkey", caKey,
                      "-CAcreateserial", "-days", "2", "-extfile", ext, "-out", serverCert});
    }

    // Returns false when the program cannot be started, runs for more than a minute or exits with
    // another code than 0. The message names args.first(), so the list must not be empty.
    bool openssl(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "openssl " << args.first().toStdString() << ": "
                          << p.readAllStandardError().constData();
            return false;
        }
        return true;
    }

    // Deleted with its contents when the object goes, which leaves the three paths below pointing
    // at nothing.
    QTemporaryDir dir;
    QString caFile, serverCert, serverKey;
    bool ok = false;
};

// Debian's vsftpd on 127.0.0.1 for one test, with its own configuration in a
// folder of its own, in the foreground, on a free port; stopped when the
// object goes. It runs as the user the tests run as (root in CI): anonymous
// only, uploads allowed, TLS forced for the login and the data with the
// given certificate. Any other user name is refused with 530.
class VsftpdServer
{
public:
    static constexpr const char *Program = "/usr/sbin/vsftpd";

    // Each early return leaves listening false and the process not running, a state the destructor
    // accepts.
    VsftpdServer(const QString &cert, const QString &key)
    {
        if (!QFile::exists(QLatin1String(Program))) {
            ADD_FAILURE() << "vsftpd is not installed (bash tools/packages.sh)";
            return;
        }
        root = dir.filePath(QStringLiteral("received"));
        QDir().mkpath(root);
        logPath = dir.filePath(QStringLiteral("vsftpd.log"));
        // Chosen before the configuration is written, because the same number goes into
        // listen_port and into the probes below.
        port = freePort();
        const QString config = dir.filePath(QStringLiteral("vsftpd.conf"));
        QFile f(config);
        f.open(QIODevice::WriteOnly);
        // The first arg() puts the port in %1; the second fills %2 to %5 in a single pass, so a
        // percent sign inside one path is not taken for the place of the next.
        f.write(QStringLiteral("listen=YES\n"
                               "listen_ipv6=NO\n"
                               "listen_address=127.0.0.1\n"
                               "listen_port=%1\n"
                               "background=NO\n"
                               // No privileges to drop: as root or not alike.
                               "run_as_launching_user=YES\n"
                               "seccomp_sandbox=NO\n"
                               "isolate=NO\n"
                               "isolate_network=NO\n"
                               "anonymous_enable=YES\n"
                               "local_enable=NO\n"
                               "write_enable=YES\n"
                               "anon_upload_enable=YES\n"
                               "anon_other_write_enable=YES\n"
                               "anon_umask=022\n"
                               "anon_root=%2\n"
                               "connect_from_port_20=NO\n"
                               "ssl_enable=YES\n"
                               "allow_anon_ssl=YES\n"
                               "force_anon_logins_ssl=YES\n"
                               "force_anon_data_ssl=YES\n"
                               "rsa_cert_file=%3\n"
                               "rsa_private_key_file=%4\n"
                               "log_ftp_protocol=YES\n"
                               "vsftpd_log_file=%5\n"
                               "xferlog_enable=YES\n")
                    .arg(port)
                    .arg(root, cert, key, logPath)
                    .toUtf8());
        // The daemon reads the file as it starts, so the buffered text has to be on disk by then.
        f.close();
        // Puts stderr into the same stream, so that the readAll() in the last failure message
        // shows both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QLatin1String(Program), {config});
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << "vsftpd did not start";
            return;
        }
        // vsftpd says nothing when it listens: wait until it answers.
        const QDeadlineTimer deadline(15000);
        // Ends early when the daemon exits, for example over a bad configuration. 220 is FTP's
        // code for a server ready for a login, so an open port alone does not count. One round can
        // wait 500 ms to connect and 2 s for the greeting, so the last one may run past the
        // deadline.
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (probe.waitForConnected(500) && probe.waitForReadyRead(2000) &&
                probe.readAll().startsWith("220")) {
                listening = true;
                break;
            }
            QThread::msleep(50);
        }
        if (!listening)
            ADD_FAILURE() << "vsftpd does not answer on port " << port << ": "
                          << process.readAll().constData();
    }

    // Asks the daemon to end and kills it after five seconds. Waiting for the exit matters because
    // its files are in dir, which is deleted after this body.
    ~VsftpdServer()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Takes a name relative to the upload root. A missing file and an empty one both give an empty
    // array.
    QByteArray received(const QString &name) const
    {
        QFile f(QDir(root).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // vsftpd's own log: every command and reply.
    QString log() const
    {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static int freePort()
    {
        // Port 0 lets the system pick an unused port. The listener closes when probe goes out of
        // scope, which frees the number for the daemon.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    QTemporaryDir dir;
    QString root;
    QString logPath;
    QProcess process;
    int port = 0;
    bool listening = false;
};
