/*
 * Runs one PostgreSQL server per test program from a temporary folder and creates databases on it
 * for the tests. The first instance() constructs the server, and its constructor goes through
 * start(): find the tools, make the folder, initdb, append the settings, pg_ctl start. A step that
 * fails leaves its reason in m_error and the server not running, without throwing, so callers
 * check running() before they use a URL. The durability flag is read only while the settings are
 * written, so it has to be set before that first call.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pqxx/pqxx>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Lives outside the class because it must be set before a server object exists; a change has no
// effect on a server already started.
bool durableServer = false;

// Holds the one server. Emptying it destroys the server, and the next instance() would start a new
// one.
std::unique_ptr<PostgresServer> &slot()
{
    static std::unique_ptr<PostgresServer> server;
    return server;
}

// The environment variable wins and is taken as it stands. Otherwise the highest version that has
// both tools is used, and an empty string means that none was found.
QString findBinDir()
{
    const QByteArray fromEnv = qgetenv("VANTO_PG_BINDIR");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, so 16 comes before 9, which text order would turn round. A folder name
    // that is no number counts as 0 and goes last.
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &v : versions) {
        const QString bin = root.filePath(v + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) &&
            QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

// Binding to port 0 makes the system choose a free port, which getsockname then reads back. The
// socket is closed again so that the server can bind the port itself; 0 means that no port was
// found.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

} // namespace

// A server that failed to start stays in the slot too, so later calls return the same error
// instead of trying again.
PostgresServer &PostgresServer::instance()
{
    if (!slot())
        slot().reset(new PostgresServer);
    return *slot();
}

void PostgresServer::setDurable(bool durable)
{
    durableServer = durable;
}

void PostgresServer::stopInstance()
{
    slot().reset();
}

PostgresServer::PostgresServer()
{
    m_running = start();
}

// The folder still exists here, since members are destroyed after this body: -w waits for the
// shutdown to end, and only then does m_dir remove the data. Fast mode disconnects open sessions
// rather than waiting for them.
PostgresServer::~PostgresServer()
{
    if (m_running)
        runTool(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), m_dataDir, QStringLiteral("-m"), QStringLiteral("fast"),
                 QStringLiteral("-w"), QStringLiteral("stop")});
}

bool PostgresServer::runTool(const QString &tool, const QStringList &args, int timeoutMs)
{
    QProcess p;
    const QString program = m_binDir + QLatin1Char('/') + tool;
    if (m_asPostgres)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                            program} +
                    args);
    else
        p.start(program, args);
    // Also false when the program could not be started or ran out of time, hence errorString()
    // beside what the tool wrote to its standard error.
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        m_error = QStringLiteral("%1 failed: %2 %3")
                      .arg(tool, QString::fromLocal8Bit(p.readAllStandardError()), p.errorString());
        return false;
    }
    return true;
}

bool PostgresServer::start()
{
    m_binDir = findBinDir();
    if (m_binDir.isEmpty()) {
        m_error = QStringLiteral("no initdb/pg_ctl under /usr/lib/postgresql/*/bin "
                                 "(install the postgresql package)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vanto-pg-XXXXXX"));
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_dataDir = m_dir->filePath(QStringLiteral("data"));
    const QString pwFile = m_dir->filePath(QStringLiteral("pw"));
    // Base 36 gives only digits and lower-case letters, so url() can insert the password without
    // escaping.
    m_password = QString::number(QRandomGenerator::global()->generate64(), 36);
    {
        // The block closes the file, and so flushes it, before initdb reads it.
        QFile f(pwFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(m_password.toUtf8() + '\n') < 0) {
            m_error = QStringLiteral("could not write the password file");
            return false;
        }
    }
    // The server refuses to run as root: the folder goes to the postgres user.
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw) {
            m_error = QStringLiteral("running as root and there is no postgres user");
            return false;
        }
        // Both were created by root, and initdb will run as postgres: it must be able to read the
        // password and create the data folder inside.
        if (::chown(QFile::encodeName(m_dir->path()).constData(), pw->pw_uid, pw->pw_gid) != 0 ||
            ::chown(QFile::encodeName(pwFile).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            m_error = QStringLiteral("could not hand the folder to postgres");
            return false;
        }
        m_asPostgres = true;
    }
    if (!runTool(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), m_dataDir, QStringLiteral("-U"), QStringLiteral("postgres"),
                  QStringLiteral("-A"), QStringLiteral("scram-sha-256"),
                  QStringLiteral("--pwfile=") + pwFile, QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                  QStringLiteral("--no-sync")},
                 120000))
        return false;
    QFile::remove(pwFile);
    m_port = freePort();
    {
        // Appended because PostgreSQL takes the last value given for a setting, so these override
        // what initdb wrote. The block closes the file before the server starts.
        QFile conf(m_dataDir + QStringLiteral("/postgresql.conf"));
        if (!conf.open(QIODevice::Append | QIODevice::Text)) {
            m_error = QStringLiteral("could not write postgresql.conf");
            return false;
        }
        QTextStream(&conf) << "listen_addresses = '127.0.0.1'\n"
                           << "port = " << m_port << "\n"
                           << "unix_socket_directories = '" << m_dir->path() << "'\n";
        if (!durableServer)
            QTextStream(&conf) << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
    }
    // pg_ctl waits at most 60 seconds for the server; the 90 seconds here let it give up and
    // report by itself first.
    return runTool(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), m_dataDir, QStringLiteral("-l"),
                    m_dir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                    QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
                   90000);
}

QString PostgresServer::url(const QString &database) const
{
    return QStringLiteral("postgresql://postgres:%1@127.0.0.1:%2/%3")
        .arg(m_password)
        .arg(m_port)
        .arg(database);
}

QString PostgresServer::createDatabase()
{
    if (!m_running)
        return QString();
    // The counter goes up before the attempt, so a failed name is not used again.
    const QString name = QStringLiteral("vanto_test_%1").arg(++m_databases);
    try {
        pqxx::connection c(url(QStringLiteral("postgres")).toStdString());
        // CREATE DATABASE cannot run inside a transaction block, so no transaction is opened.
        pqxx::nontransaction n(c);
        n.exec("CREATE DATABASE " + n.quote_name(name.toStdString()));
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        return QString();
    }
    return url(name);
}
