#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vanto {

class Connection;

// Result codes of packing; 0 is success.
enum ArchiveError : int
{
    ArchiveOk = 0,
    ArchiveNoPassword = 1,
    ArchiveSnapshotFailed = 2,
    ArchiveWriteFailed = 3,
};

// Deflate level of the archive, measured in bench/upload on a 50 MB survey
// file: level 6 packs it in about a fifth of level 9's time for 4% more
// bytes; level 5 saves a third of the time for 1.6% more bytes, which a
// slow line spends again in sending.
constexpr int DefaultArchiveLevel = 6;

// A consistent copy of the open database, taken through the program's own
// connection (the file itself is held exclusively and may be mid-write):
// VACUUM INTO, or SQLite's online backup while a transaction is open. Lives
// in a private temporary folder beside nearFolder and is removed with this
// object. Given a household, the copy keeps only that household's rows and
// the catalogue: a file several households share never sends one's rows or
// login with another's. The open database itself is not changed.
class DatabaseSnapshot
{
public:
    // Takes the copy; ok() tells whether it worked. groupId 0 keeps every
    // household.
    DatabaseSnapshot(Connection &db, const QString &nearFolder, int groupId = 0);
    bool ok() const { return m_ok; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir ? m_dir->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    bool m_ok = false;
};

// Packs databaseFile as "vanto.mdb" into archivePath: deflate at level,
// AES-256 with password. Writes a temporary file beside the archive and
// renames it at the end, so a failure leaves no half-written archive and an
// existing archive of that name is replaced only by a whole one.
int packArchive(const QString &archivePath, const QString &databaseFile, const QString &password,
                int level = DefaultArchiveLevel);

// Snapshot (of one household when groupId is given) and pack in one step.
int CreateArchive(const QString &archivePath, Connection &db, const QString &password,
                  int level = DefaultArchiveLevel, int groupId = 0);

} // namespace vanto
