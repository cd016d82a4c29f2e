// Start-up of the program against a minimal Qt Widgets program, side by
// side in one run: each is started as a new process several times (in
// rounds, each round in an order of its own, so all meet the same load of
// the machine) and timed from its start until its first window has painted;
// each reports its resident memory then. Then the program is walked to the
// weekly calendar of the demo household 1001, and its memory there is
// reported. The last lines hold the start-up ratio (the median of the
// rounds' ratios) and the memory against the goals.
//
// Usage: bench_startup [RUNS]   (default 21; the programs are found beside it)
// The platform is the caller's QT_QPA_PLATFORM, else xcb when DISPLAY is
// set, else offscreen.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>

namespace {

struct Probe
{
    double ms = 0;
    double cpuMs = 0;
    QString window;
    int width = 0, height = 0;
    double rssMb = 0, peakMb = 0;
    int libraries = 0;
    bool gdal = false;
};

QProcessEnvironment environment(const QByteArray &probe)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), env.contains(QStringLiteral("DISPLAY"))
                                                          ? QStringLiteral("xcb")
                                                          : QStringLiteral("offscreen"));
    if (!probe.isEmpty())
        env.insert(QStringLiteral("VANTO_PROBE"), QString::fromLatin1(probe));
    return env;
}

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_startup: %s\n", qPrintable(why));
    std::exit(1);
}

// Starts `program` in `folder`, feeds it `input`, and reads its probe line.
Probe run(const QString &program, const QStringList &args, const QString &folder,
          const QByteArray &probe, const QByteArray &input = {})
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(environment(probe));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start();
    if (!p.waitForStarted(10000))
        fail(QStringLiteral("%1 did not start").arg(program));
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    QByteArray out;
    while (!out.contains('\n')) {
        if (!p.waitForReadyRead(30000)) {
            p.kill();
            p.waitForFinished();
            fail(QStringLiteral("%1 gave no report: %2")
                     .arg(program, QString::fromLocal8Bit(p.readAllStandardError())));
        }
        out += p.readAllStandardOutput();
    }
    Probe r;
    r.ms = clock.nsecsElapsed() / 1e6;
    p.waitForFinished(10000);
    static const QRegularExpression line(QStringLiteral(
        R"(probe (\S+) (\d+)x(\d+) cpu_ms=([\d.]+) rss_kb=(\d+) hwm_kb=(\d+) libraries=(\d+) gdal=(\d))"));
    const auto m = line.match(QString::fromLatin1(out));
    if (!m.hasMatch())
        fail(QStringLiteral("%1 reported %2").arg(program, QString::fromLatin1(out)));
    r.window = m.captured(1);
    r.width = m.captured(2).toInt();
    r.height = m.captured(3).toInt();
    r.cpuMs = m.captured(4).toDouble();
    r.rssMb = m.captured(5).toDouble() / 1024;
    r.peakMb = m.captured(6).toDouble() / 1024;
    r.libraries = m.captured(7).toInt();
    r.gdal = m.captured(8) == QLatin1String("1");
    return r;
}

struct Summary
{
    double median = 0, low = 0, high = 0;
};

Summary summarize(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.first(), v.last()};
}

// The spread of a sorted list: its first and third quartile.
std::pair<double, double> quartiles(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) { return v[qsizetype(q * (v.size() - 1) + 0.5)]; };
    return {at(0.25), at(0.75)};
}

// Round by round, the program's time over the yardstick's.
QList<double> pairedRatios(const QList<Probe> &program, const QList<Probe> &yardstick, bool cpu)
{
    QList<double> v;
    for (qsizetype i = 0; i < program.size(); ++i)
        v.append(cpu ? program[i].cpuMs / yardstick[i].cpuMs : program[i].ms / yardstick[i].ms);
    return v;
}

template <typename F> Summary over(const QList<Probe> &runs, F field)
{
    QList<double> v;
    for (const Probe &p : runs)
        v.append(field(p));
    return summarize(v);
}

// A fresh copy of the demo's files, so every walk to the calendar is the same.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString vanto = bin.filePath(QStringLiteral("vanto"));
    const QString minimal = bin.filePath(QStringLiteral("bench_minimal_window"));
    const QString admin = bin.filePath(QStringLiteral("vanto-admin"));

    QTemporaryDir work;
    const QString demo = QDir(work.path()).filePath(QStringLiteral("demo"));
    QProcess make;
    make.start(admin, {QStringLiteral("demo"), demo});
    if (!make.waitForFinished(120000) || make.exitCode() != 0)
        fail(QStringLiteral("vanto-admin demo failed: %1")
                 .arg(QString::fromLocal8Bit(make.readAllStandardError())));

    std::printf("platform %s, %d runs each\n",
                qPrintable(environment({}).value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    // One start of each first, unmeasured: the files are in the page cache
    // for every measured start alike.
    const Probe first = run(vanto, {}, demo, "login");
    const QStringList size = {QString::number(first.width), QString::number(first.height)};
    run(minimal, size, demo, {});
    const QStringList withText = size + QStringList{QStringLiteral("text")};

    // Each round starts the three once, in an order of its own, so that the
    // machine's changing load falls on all three alike; the ratios are taken
    // within each round, where the three met the same load.
    QList<Probe> program, yardstick, yardstickWithText;
    std::mt19937 order{std::random_device{}()};
    for (int i = 0; i < runs; ++i) {
        int turns[] = {0, 1, 2};
        std::shuffle(std::begin(turns), std::end(turns), order);
        for (int turn : turns) {
            if (turn == 0)
                program.append(run(vanto, {}, demo, "login"));
            else if (turn == 1)
                yardstick.append(run(minimal, size, demo, {}));
            else
                yardstickWithText.append(run(minimal, withText, demo, {}));
        }
    }
    QList<Probe> calendar;
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        const QString folder = QDir(work.path()).filePath(QStringLiteral("walk%1").arg(i));
        copyFolder(demo, folder);
        calendar.append(run(vanto, {}, folder, "calendar", "1001\n1234\n"));
    }

    const auto ms = [](const Probe &p) { return p.ms; };
    const auto cpu = [](const Probe &p) { return p.cpuMs; };
    const auto rss = [](const Probe &p) { return p.rssMb; };
    const auto peak = [](const Probe &p) { return p.peakMb; };
    const Summary pt = over(program, ms), yt = over(yardstick, ms);
    const Summary pc = over(program, cpu), yc = over(yardstick, cpu);
    const Summary tt = over(yardstickWithText, ms), tc = over(yardstickWithText, cpu);
    const Summary pr = over(program, rss), yr = over(yardstick, rss);
    const Summary pp = over(program, peak), yp = over(yardstick, peak);
    const Summary cr = over(calendar, rss), cp = over(calendar, peak);
    const Probe &c = calendar.last();

    std::printf("program, login window %dx%d: %.1f ms median (%.1f to %.1f), processor "
                "%.1f ms, %d libraries, GDAL %s\n",
                first.width, first.height, pt.median, pt.low, pt.high, pc.median,
                program.last().libraries, program.last().gdal ? "mapped" : "not mapped");
    std::printf("minimal program, one window: %.1f ms median (%.1f to %.1f), processor %.1f ms, "
                "%d libraries\n",
                yt.median, yt.low, yt.high, yc.median, yardstick.last().libraries);
    std::printf("minimal program, one line of text: %.1f ms median (%.1f to %.1f), processor "
                "%.1f ms\n",
                tt.median, tt.low, tt.high, tc.median);
    std::printf("program, weekly calendar %dx%d: %d libraries, GDAL %s\n", c.width, c.height,
                c.libraries, c.gdal ? "mapped" : "not mapped");
    const QList<double> wall = pairedRatios(program, yardstick, false);
    const QList<double> processor = pairedRatios(program, yardstick, true);
    const QList<double> wallText = pairedRatios(program, yardstickWithText, false);
    const auto [wallLow, wallHigh] = quartiles(wall);
    const auto [cpuLow, cpuHigh] = quartiles(processor);
    std::printf("processor time ratio: %.2f (median of %d rounds; quartiles %.2f to %.2f)\n",
                summarize(processor).median, runs, cpuLow, cpuHigh);
    std::printf("against the minimal program with one line of text: %.2f (median of %d "
                "rounds)\n",
                summarize(wallText).median, runs);
    std::printf("ratio of the medians: %.2f\n", pt.median / yt.median);
    std::printf("start-up ratio: %.2f (median of %d rounds; quartiles %.2f to %.2f), goal at "
                "most 1.5\n",
                summarize(wall).median, runs, wallLow, wallHigh);
    std::printf("resident at the login window: program %.1f MB, minimal %.1f MB, ratio %.2f, "
                "goal at most 1.5\n",
                pr.median, yr.median, pr.median / yr.median);
    std::printf("peak memory: program %.1f MB, minimal %.1f MB\n", pp.median, yp.median);
    std::printf("resident at the weekly calendar: %.1f MB (peak %.1f MB), goal at most 55 MB\n",
                cr.median, cp.median);
    return 0;
}
