#include "PlanChanges.h"
#include "SurveyInvariants.h"

#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "database/Sqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <random>

// Crash test of the survey file: a child process makes plan changes on it
// and is killed with SIGKILL at a random moment; after each kill the file
// must pass the engine's integrity check and the survey's invariants.
//
//   vanto-crashtest [--trials N] [--seed S] [--max-delay-ms M] [--unsafe]
//
// --unsafe makes the child write edits and cancels as separate writes, to
// show that the check catches what a crash leaves then. Exit status 0 when
// every trial passed.

using namespace vanto;

namespace {

int runChild(const QString &path, std::uint32_t seed, bool unsafe)
{
    DEVanto db(path);
    DEVanto::setInstance(&db);
    db.openConnection();
    crashtest::runPlanChanges(db, seed, unsafe);
}

struct Options
{
    int trials = 100;
    std::uint32_t seed = std::random_device()();
    int maxDelayMs = 1000;
    bool unsafe = false;
};

int count(const QString &path, const char *sql)
{
    Connection c;
    c.open(path, Connection::Mode::ReadOnly);
    Statement st(c, QString::fromLatin1(sql));
    return st.step() ? st.raw(0).toInt() : 0;
}

// Whether a crash left a change half made: its rollback journal still
// starts with the journal's magic number (a finished one is deleted, or
// zeroed while the file is held exclusively).
bool hotJournal(const QString &dbPath)
{
    QFile f(dbPath + QStringLiteral("-journal"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    return f.read(8) == magic;
}

int runTrials(const Options &o)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    admin::createSurveyFile(path, {{crashtest::Group, 1012, 4321}});
    {
        Connection c;
        c.open(path);
        c.exec(QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 1, "
                              "'Ada')"));
    }
    std::mt19937 random(o.seed);
    std::printf("seed %u, %d trials, kill within %d ms of the child's start%s\n", o.seed, o.trials,
                o.maxDelayMs, o.unsafe ? ", unsafe writes" : "");
    int failures = 0;
    int firstFailure = 0;
    int midChange = 0;
    QElapsedTimer clock;
    clock.start();
    for (int t = 1; t <= o.trials; ++t) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QStringLiteral("--child"), path, QString::number(o.seed + unsigned(t))};
        if (o.unsafe)
            args << QStringLiteral("--unsafe");
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForStarted(10000) || !child.waitForReadyRead(10000)) {
            std::printf("trial %d: the child did not start\n", t);
            return 2;
        }
        QThread::msleep(unsigned(random() % unsigned(o.maxDelayMs + 1)));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        if (child.exitStatus() != QProcess::CrashExit) {
            std::printf("trial %d: the child ended by itself (status %d)\n", t, child.exitCode());
            return 2;
        }
        if (hotJournal(path))
            ++midChange;
        const QStringList faults = crashtest::checkSurveyFile(path);
        if (!faults.isEmpty()) {
            ++failures;
            if (firstFailure == 0)
                firstFailure = t;
            std::printf("trial %d FAILED:\n  %s\n", t,
                        qPrintable(faults.mid(0, 5).join(QStringLiteral("\n  "))));
        }
    }
    // A fault stays in the file, so every trial after the first failing one
    // fails too.
    const QString first =
        firstFailure ? QStringLiteral(" (first at trial %1)").arg(firstFailure) : QString();
    std::printf(
        "%d trials, %d failures%s, %d kills in the middle of a change; %d Schedule "
        "rows, %d Answer rows, %d cancelled events; %.1f s\n",
        o.trials, failures, qPrintable(first), midChange,
        count(path, "SELECT COUNT(*) FROM Schedule"), count(path, "SELECT COUNT(*) FROM Answer"),
        count(path, "SELECT COUNT(*) FROM Schedule WHERE Type = 'D'"), clock.elapsed() / 1000.0);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--child"))
        return runChild(args.value(1), args.value(2).toUInt(), args.contains("--unsafe"));
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--trials") && i + 1 < args.size())
            o.trials = args[++i].toInt();
        else if (a == QLatin1String("--seed") && i + 1 < args.size())
            o.seed = args[++i].toUInt();
        else if (a == QLatin1String("--max-delay-ms") && i + 1 < args.size())
            o.maxDelayMs = args[++i].toInt();
        else if (a == QLatin1String("--unsafe"))
            o.unsafe = true;
        else {
            std::fprintf(stderr, "usage: vanto-crashtest [--trials N] [--seed S] "
                                 "[--max-delay-ms M] [--unsafe]\n");
            return 2;
        }
    }
    try {
        return runTrials(o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
