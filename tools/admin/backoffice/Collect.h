#pragma once

#include "AnalysisStore.h"
#include "ArchivePasswords.h"

#include <QList>
#include <QString>
#include <functional>

namespace vanto::admin {

struct CollectResult
{
    QString archive; // file name
    enum class Kind
    {
        Loaded,
        Replaced,
        Unchanged,
        Skipped
    } kind = Kind::Skipped;
    int groupId = 0;
    QString reason; // why it was skipped
};

struct CollectSummary
{
    QList<CollectResult> results;
    int count(CollectResult::Kind kind) const;
};

// The archives named: files as they are, folders by their *.zip files, each
// household's sendings by the days in their names (the store keeps the newest
// by what they hold whatever the order). Throws AdminError for a name that
// does not exist.
QStringList collectArchivePaths(const QStringList &names);

// Reads the archive password: the file's first line, without its line end.
// Throws AdminError when it is missing or empty; the message never holds it.
QString readPasswordFile(const QString &path);

// Loads each archive into the store. A bad archive, or one whose household
// the store refuses, is recorded with its reason and skipped; the others
// still load. Only a failing store ends the run (AdminError).
// progress(done, total, archive) is called before each archive and once at
// the end.
CollectSummary collectArchives(const QStringList &archives, const ArchivePasswords &passwords,
                               AnalysisStore &store,
                               const std::function<void(int, int, const QString &)> &progress = {});

// SQLite keeps memory statistics behind one lock that every allocation takes,
// which the threads reading archives would keep waiting on; nothing here reads
// them. Call before anything opens a database (first thing in main): later
// calls change nothing.
void turnOffSqliteMemoryStatistics();

// "Loaded 3, replaced 0, unchanged 0, skipped 1." and a line per archive.
QString formatSummary(const CollectSummary &summary);
// The first line of the summary and a line per skipped archive.
QString formatShortSummary(const CollectSummary &summary);

// A one-line bar for a terminal: "[#####.....]  5/10 name".
QString progressBar(int done, int total, const QString &name, int width = 30);

} // namespace vanto::admin
