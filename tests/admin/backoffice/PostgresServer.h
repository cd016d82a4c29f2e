#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A throw-away PostgreSQL server for the tests: initdb and pg_ctl in a
// temporary folder, listening on 127.0.0.1 on a free port only, with a random
// password. Started on first use, once per test program, and stopped when the
// program ends (the test program's environment stops it). Run as root, the server runs as the
// postgres user.
class PostgresServer
{
public:
    static PostgresServer &instance();
    static void stopInstance();
    // Before the first instance(): commit to disk as a production server does
    // (the tests' server skips fsync for speed).
    static void setDurable(bool durable);

    bool running() const { return m_running; }
    // Why the server could not be started.
    QString error() const { return m_error; }
    QString password() const { return m_password; }
    // A new empty database; returns its URL (with the password) or "" with error() set.
    QString createDatabase();
    QString url(const QString &database) const;

    ~PostgresServer();

private:
    PostgresServer();
    bool start();
    bool runTool(const QString &tool, const QStringList &args, int timeoutMs = 60000);

    QString m_binDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_dataDir;
    QString m_password;
    int m_port = 0;
    bool m_running = false;
    bool m_asPostgres = false;
    QString m_error;
    int m_databases = 0;
};

// Fails the current test, naming the reason, when no server runs.
#define REQUIRE_POSTGRES()                                                                         \
    do {                                                                                           \
        ASSERT_TRUE(PostgresServer::instance().running())                                          \
            << "PostgreSQL could not be started: "                                                 \
            << PostgresServer::instance().error().toStdString();                                   \
    } while (false)
