#include "CreateArchive.h"

#include "database/HouseholdTables.h"
#include "database/Sqlite.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>
#include <zip.h>

namespace vanto {

namespace {

QString tempPattern(const QString &nearFolder)
{
    return QDir(nearFolder).filePath(QStringLiteral(".vanto-send-XXXXXX"));
}

bool backupTo(sqlite3 *source, const QString &path)
{
    sqlite3 *dest = nullptr;
    const QByteArray file = QFile::encodeName(path);
    int rc = sqlite3_open_v2(file.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // The copy is thrown away after packing: it needs no journal and no
    // waiting for the disk.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(dest, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *b = sqlite3_backup_init(dest, "main", source, "main");
        if (b) {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    sqlite3_close(dest);
    return rc == SQLITE_OK;
}

// Closes the archive handle unless it was written.
struct ZipHandle
{
    zip_t *za = nullptr;
    ~ZipHandle()
    {
        if (za)
            zip_discard(za);
    }
};

// VACUUM INTO writes a compacted copy: no half-empty pages and no leftovers
// of deleted rows, so the archive is smaller than a page-for-page copy. It
// cannot run inside an open transaction; the online backup then serves.
bool vacuumInto(sqlite3 *source, const QString &path)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(source, "VACUUM INTO ?1", -1, &st, nullptr) != SQLITE_OK)
        return false;
    const QByteArray file = path.toUtf8();
    sqlite3_bind_text(st, 1, file.constData(), int(file.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        QFile::remove(path);
    return rc == SQLITE_DONE;
}

// Removes the other households from the copy, then rebuilds it so that no
// page keeps what was removed.
bool keepOneHousehold(const QString &path, int groupId)
{
    try {
        Connection copy;
        copy.open(path);
        copy.exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"));
        keepOnlyHousehold(copy, groupId);
        copy.exec(QStringLiteral("VACUUM"));
        return true;
    } catch (const SqliteError &) {
        return false;
    }
}

} // namespace

DatabaseSnapshot::DatabaseSnapshot(Connection &db, const QString &nearFolder, int groupId)
    : m_dir(std::make_unique<QTemporaryDir>(tempPattern(nearFolder)))
{
    if (!m_dir->isValid() || !db.isOpen())
        return;
    m_path = m_dir->filePath(QStringLiteral("vanto.mdb"));
    m_ok = (vacuumInto(db.handle(), m_path) || backupTo(db.handle(), m_path)) &&
           (groupId == 0 || keepOneHousehold(m_path, groupId));
}

int packArchive(const QString &archivePath, const QString &databaseFile, const QString &password,
                int level)
{
    if (password.isEmpty())
        return ArchiveNoPassword;
    const QFileInfo target(archivePath);
    QTemporaryDir work(tempPattern(target.absolutePath()));
    if (!work.isValid())
        return ArchiveWriteFailed;
    const QString partPath = work.filePath(target.fileName());

    int error = 0;
    ZipHandle zip;
    zip.za = zip_open(QFile::encodeName(partPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip.za)
        return ArchiveWriteFailed;
    zip_source_t *src =
        zip_source_file(zip.za, QFile::encodeName(databaseFile).constData(), 0, 0); // to the end
    if (!src)
        return ArchiveWriteFailed;
    const zip_int64_t index = zip_file_add(zip.za, "vanto.mdb", src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        return ArchiveWriteFailed;
    }
    const QByteArray code = password.toUtf8();
    if (zip_set_file_compression(zip.za, zip_uint64_t(index), ZIP_CM_DEFLATE,
                                 zip_uint32_t(level)) != 0 ||
        zip_file_set_encryption(zip.za, zip_uint64_t(index), ZIP_EM_AES_256, code.constData()) != 0)
        return ArchiveWriteFailed;
    if (zip_close(zip.za) != 0)
        return ArchiveWriteFailed;
    zip.za = nullptr;
    // libzip gives the archive the umask's rights; it is the household's.
    if (!restrictToOwner(partPath))
        return ArchiveWriteFailed;

    // rename() replaces an archive of the same name in one step.
    if (std::rename(QFile::encodeName(partPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return ArchiveWriteFailed;
    return ArchiveOk;
}

int CreateArchive(const QString &archivePath, Connection &db, const QString &password, int level,
                  int groupId)
{
    if (password.isEmpty())
        return ArchiveNoPassword;
    const DatabaseSnapshot snapshot(db, QFileInfo(archivePath).absolutePath(), groupId);
    if (!snapshot.ok())
        return ArchiveSnapshotFailed;
    return packArchive(archivePath, snapshot.path(), password, level);
}

} // namespace vanto
