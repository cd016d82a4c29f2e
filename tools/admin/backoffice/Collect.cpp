/*
 * Turns archive and folder names into households in the store, and the outcome into text. Names
 * are expanded into archive paths in sending order; the load then takes each archive in that order
 * from a read-ahead, hands its household to the store on the calling thread and records one result
 * per archive. An unreadable or rejected archive becomes a skipped result with a reason, and the
 * loop goes on. The formatting functions work from those recorded results alone and never go back
 * to the store.
 */
#include "Collect.h"

#include "HouseholdData.h"
#include "ReadAhead.h"
#include "SendingOrder.h"
#include "SurveyArchive.h"
#include "TerminalText.h"
#include "admin/SurveyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <sqlite3.h>

namespace vanto::admin {

int CollectSummary::count(CollectResult::Kind kind) const
{
    return int(std::count_if(results.begin(), results.end(),
                             [kind](const CollectResult &r) { return r.kind == kind; }));
}

QStringList collectArchivePaths(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names) {
        const QFileInfo info(name);
        if (info.isDir()) {
            QFileInfoList zips =
                QDir(name).entryInfoList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
            // The zips arrive sorted by name. A stable sort keeps that order among files with
            // equal modification times, so inSendingOrder gets the same list on each run over an
            // unchanged folder.
            std::stable_sort(zips.begin(), zips.end(), [](const QFileInfo &a, const QFileInfo &b) {
                return a.lastModified() < b.lastModified();
            });
            for (const QFileInfo &z : zips)
                paths.append(z.filePath());
        } else if (info.exists()) {
            paths.append(name);
        } else {
            throw AdminError(QStringLiteral("There is no archive or folder %1.").arg(name));
        }
    }
    return inSendingOrder(paths);
}

QString readPasswordFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AdminError(QStringLiteral("Could not read the archive password file %1.").arg(path));
    QByteArray line = f.readLine(4096);
    // Takes off LF and CR LF ends alike, so "abc\r\n" gives abc, while spaces stay part of the
    // password. A blank first line ends up empty and is refused, even if text follows below it.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        throw AdminError(QStringLiteral("The archive password file %1 is empty.").arg(path));
    return QString::fromUtf8(line);
}

namespace {

CollectResult::Kind kindOf(AnalysisStore::Outcome outcome)
{
    switch (outcome) {
    case AnalysisStore::Outcome::Loaded:
        return CollectResult::Kind::Loaded;
    case AnalysisStore::Outcome::Replaced:
        return CollectResult::Kind::Replaced;
    case AnalysisStore::Outcome::Older:
        return CollectResult::Kind::Skipped;
    // Falls out to the return below the switch, which gives the function a value on every path.
    // With no default label, a compiler can warn about an outcome added later.
    case AnalysisStore::Outcome::Unchanged:
        break;
    }
    return CollectResult::Kind::Unchanged;
}

} // namespace

CollectSummary collectArchives(const QStringList &archives, const ArchivePasswords &passwords,
                               AnalysisStore &store,
                               const std::function<void(int, int, const QString &)> &progress)
{
    CollectSummary summary;
    const int total = int(archives.size());
    // The next archives are unpacked and read on other threads while the
    // store commits the current one: unpacking is mostly key derivation and
    // inflating, storing mostly waiting for the disk or the server. One
    // processor is left to the storing thread (and the server). The window
    // leaves the workers room to go on while the storing thread reads an
    // archive itself.
    const int workers = std::max(QThread::idealThreadCount() - 1, 0);
    // With 8 hardware threads this makes 7 workers and a window of 16 archives; with 1 it makes no
    // workers and a window of 2.
    ReadAhead ahead(archives, passwords, workers, 2 * (workers + 1));
    for (int i = 0; i < total; ++i) {
        CollectResult result;
        result.archive = QFileInfo(archives[i]).fileName();
        if (progress)
            progress(i, total, result.archive);
        // Taken strictly by rising index, so the store sees the households in the order of the
        // list. Progress is reported before this call, so the name is already showing if it has to
        // wait.
        PreparedArchive current = ahead.take(i);
        if (!current.household) {
            result.kind = CollectResult::Kind::Skipped;
            result.reason = current.reason;
        } else {
            // Filled in before storing, so the result carries the household number even when
            // putHousehold throws ArchiveRejected.
            result.groupId = current.household->groupId;
            try {
                const AnalysisStore::Outcome outcome = store.putHousehold(*current.household);
                result.kind = kindOf(outcome);
                if (outcome == AnalysisStore::Outcome::Older)
                    result.reason = QStringLiteral("older than the stored sending, kept the "
                                                   "stored one");
            } catch (const ArchiveRejected &e) {
                result.kind = CollectResult::Kind::Skipped;
                result.reason = e.reason();
            }
        }
        summary.results.append(result);
    }
    if (progress)
        progress(total, total, QString());
    return summary;
}

void turnOffSqliteMemoryStatistics()
{
    // sqlite3_config is not thread-safe: no other thread may be using SQLite during this call.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

QString formatSummary(const CollectSummary &summary)
{
    using K = CollectResult::Kind;
    QString out = QStringLiteral("Loaded %1, replaced %2, unchanged %3, skipped %4.\n")
                      .arg(summary.count(K::Loaded))
                      .arg(summary.count(K::Replaced))
                      .arg(summary.count(K::Unchanged))
                      .arg(summary.count(K::Skipped));
    // File names and reasons quote what a sender chose: shown escaped.
    for (const CollectResult &r : summary.results) {
        const QString archive = printable(r.archive);
        switch (r.kind) {
        case K::Loaded:
            out += QStringLiteral("  loaded    %1 (household %2)\n").arg(archive).arg(r.groupId);
            break;
        case K::Replaced:
            out += QStringLiteral("  replaced  %1 (household %2)\n").arg(archive).arg(r.groupId);
            break;
        case K::Unchanged:
            out += QStringLiteral("  unchanged %1 (household %2)\n").arg(archive).arg(r.groupId);
            break;
        case K::Skipped:
            out += QStringLiteral("  skipped   %1: %2\n").arg(archive, printable(r.reason));
            break;
        }
    }
    return out;
}

QString formatShortSummary(const CollectSummary &summary)
{
    const QString all = formatSummary(summary);
    // section drops the newline it splits at, so one is put back. The counts still cover every
    // archive, though only skipped ones get a line.
    QString out = all.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    for (const CollectResult &r : summary.results)
        if (r.kind == CollectResult::Kind::Skipped)
            out += QStringLiteral("  skipped   %1: %2\n")
                       .arg(printable(r.archive), printable(r.reason));
    return out;
}

QString progressBar(int done, int total, const QString &name, int width)
{
    // The division rounds down, so the bar fills only when done reaches total: 99 of 100 at width
    // 30 gives 29 marks and one dot. A total of 0 shows a full bar instead of dividing by zero.
    const int filled = total > 0 ? done * width / total : width;
    // done is padded to the digits of total, which keeps the name from shifting as the count
    // grows. The name goes in last, so a %1 inside it is not taken for a placeholder.
    return QStringLiteral("[%1%2] %3/%4 %5")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(done, QString::number(total).size())
        .arg(total)
        .arg(printable(name));
}

} // namespace vanto::admin
