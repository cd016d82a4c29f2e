/*
 * Splits a survey database into one encrypted archive per household, and can also give a
 * household's file a new number. packHouseholds lists the households; for each one copyHousehold
 * makes a copy holding that household alone, which packSurveyArchive then packs with the
 * household's password. The copies live in a temporary folder that is removed at the end. SQLite
 * errors are passed on as AdminError, with the survey file's name in the message.
 */
#include "SurveyPack.h"

#include "StoreTables.h"
#include "SurveyArchive.h"
#include "admin/SurveyFile.h"
#include "database/HouseholdTables.h"
#include "database/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vanto::admin {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QList<int> householdsOf(Connection &db)
{
    QList<int> ids;
    Statement st(db, QStringLiteral("SELECT Group_ID FROM Groups ORDER BY Group_ID"));
    while (st.step())
        ids.append(st.raw(0).toInt());
    return ids;
}

} // namespace

QString archiveName(int groupId, const QDate &day)
{
    // Only the day of the month goes in: household 12 on 5 March gives Grp_12_5.zip.
    return QStringLiteral("Grp_%1_%2.zip").arg(groupId).arg(day.day());
}

void copyHousehold(const QString &surveyFile, int groupId, const QString &target)
{
    try {
        // VACUUM INTO refuses a target that already holds data.
        QFile::remove(target);
        {
            Connection src;
            src.open(surveyFile, Connection::Mode::ReadOnly);
            Statement copy(src, QStringLiteral("VACUUM INTO ?"));
            copy.bind(1, target);
            copy.run();
        }
        Connection db;
        db.open(target);
        // Set before the deletions so that SQLite overwrites removed content with zeros; the
        // VACUUM after them rebuilds the file without the freed pages.
        db.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        keepOnlyHousehold(db, groupId);
        db.exec(QStringLiteral("VACUUM"));
    } catch (const SqliteError &e) {
        QFile::remove(target);
        throw AdminError(QStringLiteral("Could not copy household %1 of %2: %3")
                             .arg(groupId)
                             .arg(surveyFile, e.message()));
    }
}

// Expects a file with a single household, since all owned rows get the same new number. One
// transaction covers the tables, so they change together.
void renumberHousehold(const QString &surveyFile, int newGroupId)
{
    try {
        Connection db;
        db.open(surveyFile);
        Transaction tx(db);
        for (const StoreTable &t : storeTables()) {
            if (t.groupColumn.isEmpty())
                continue;
            const QString col = quoted(t.groupColumn);
            // Catalogue rows have an owner of 0, below 0 or Null, and "> 0" holds for none of
            // these, so they stay as they are.
            Statement st(
                db,
                t.catalogueShared
                    ? QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 > 0").arg(quoted(t.name), col)
                    : QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(t.name), col));
            st.bind(1, newGroupId);
            st.run();
        }
        tx.commit();
    } catch (const SqliteError &e) {
        throw AdminError(QStringLiteral("Could not renumber %1: %2").arg(surveyFile, e.message()));
    }
}

QStringList packHouseholds(const QString &surveyFile, const QString &outDir,
                           const ArchivePasswords &passwords, const QDate &day)
{
    if (!QFile::exists(surveyFile))
        throw AdminError(QStringLiteral("There is no survey file %1.").arg(surveyFile));
    if (!QDir().mkpath(outDir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(outDir));
    QList<int> households;
    try {
        Connection db;
        db.open(surveyFile, Connection::Mode::ReadOnly);
        households = householdsOf(db);
    } catch (const SqliteError &e) {
        throw AdminError(
            QStringLiteral("%1 is not a survey file: %2").arg(surveyFile, e.message()));
    }
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw AdminError(QStringLiteral("Could not make a temporary folder."));
    QStringList archives;
    for (int g : households) {
        const QString copy = scratch.filePath(ArchiveDatabaseName);
        copyHousehold(surveyFile, g, copy);
        const QString archive = QDir(outDir).filePath(archiveName(g, day));
        packSurveyArchive(copy, archive, passwords.passwordFor(g));
        // Removed at once, so one unpacked copy exists at a time. Archives already made stay in
        // outDir when a later household fails.
        QFile::remove(copy);
        archives.append(archive);
    }
    return archives;
}

} // namespace vanto::admin
