#include "HouseholdData.h"

#include "SurveyArchive.h"
#include "database/Sqlite.h"

#include <QCryptographicHash>
#include <QSet>
#include <sqlite3.h>
#include <stdexcept>

namespace vanto::admin {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void checkIntact(Connection &db)
{
    Statement check(db, QStringLiteral("PRAGMA integrity_check"));
    if (!check.step() || check.raw(0).toString() != QLatin1String("ok"))
        throw ArchiveRejected(QStringLiteral("damaged survey database"));
}

void checkSchema(Connection &db)
{
    for (const StoreTable &t : storeTables()) {
        QSet<QString> present;
        Statement info(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        info.bind(1, t.name);
        while (info.step())
            present.insert(info.raw(0).toString().toLower());
        if (present.isEmpty())
            throw ArchiveRejected(
                QStringLiteral("not a survey database (no table %1)").arg(t.name));
        for (const StoreColumn &c : t.columns)
            if (!present.contains(c.name.toLower()))
                throw ArchiveRejected(
                    QStringLiteral("unexpected schema (%1 has no column %2)").arg(t.name, c.name));
    }
}

int theHousehold(Connection &db)
{
    Statement groups(db, QStringLiteral("SELECT Group_ID FROM Groups"));
    QList<qint64> ids;
    while (groups.step())
        ids.append(groups.raw(0).toLongLong());
    if (ids.isEmpty())
        throw ArchiveRejected(QStringLiteral("no household inside"));
    if (ids.size() > 1)
        throw ArchiveRejected(QStringLiteral("more than one household inside"));
    const int g = int(ids.first());
    for (const StoreTable &t : storeTables()) {
        if (t.groupColumn.isEmpty())
            continue;
        const QString col = quoted(t.groupColumn);
        const QString foreign = t.catalogueShared
                                    ? QStringLiteral("%1 > 0 AND %1 <> ?").arg(col)
                                    : QStringLiteral("%1 IS NULL OR %1 <> ?").arg(col);
        Statement st(
            db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(quoted(t.name), foreign));
        st.bind(1, g);
        if (st.step() && st.raw(0).toLongLong() > 0)
            throw ArchiveRejected(
                QStringLiteral("rows of another household inside (table %1)").arg(t.name));
    }
    return g;
}

QList<StoreRow> readRows(Connection &db, const StoreTable &t, int g, QCryptographicHash &hash)
{
    QStringList cols;
    for (const StoreColumn &c : t.columns)
        cols.append(quoted(c.name));
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QLatin1Char(',')), quoted(t.name));
    if (!t.groupColumn.isEmpty())
        sql += QStringLiteral(" WHERE %1 = ?").arg(quoted(t.groupColumn));
    Statement st(db, sql);
    if (!t.groupColumn.isEmpty())
        st.bind(1, g);
    QList<StoreRow> rows;
    const QString household = QString::number(g);
    while (st.step()) {
        StoreRow row;
        row.reserve(t.columns.size() + 1);
        row.append(household);
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            try {
                row.append(canonicalValue(st.raw(int(i)), t.columns[i].kind));
            } catch (const std::invalid_argument &) {
                throw ArchiveRejected(QStringLiteral("%1.%2 holds a value of the wrong kind")
                                          .arg(t.name, t.columns[i].name));
            }
        }
        rows.append(row);
    }
    sortRows(rows, t);
    hash.addData(t.name.toUtf8());
    for (const StoreRow &row : rows) {
        hash.addData(QByteArrayView("\n", 1));
        for (const QVariant &v : row) {
            // A Null and an empty text hash differently.
            hash.addData(v.isNull() ? QByteArrayView("\x01N", 2) : QByteArrayView("\x01S", 2));
            hash.addData(v.toString().toUtf8());
        }
    }
    return rows;
}

} // namespace

qsizetype HouseholdData::rowCount() const
{
    qsizetype n = 0;
    for (const auto &t : tables)
        n += t.size();
    return n;
}

namespace {

HouseholdData readOpened(Connection &db)
{
    try {
        checkIntact(db);
        checkSchema(db);
        HouseholdData data;
        data.groupId = theHousehold(db);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const StoreTable &t : storeTables())
            data.tables.append(readRows(db, t, data.groupId, hash));
        data.fingerprint = QString::fromLatin1(hash.result().toHex());
        return data;
    } catch (const SqliteError &e) {
        if (e.code() == SQLITE_NOTADB)
            throw ArchiveRejected(QStringLiteral("not a survey database"));
        throw ArchiveRejected(QStringLiteral("damaged survey database (%1)").arg(e.message()));
    }
}

} // namespace

HouseholdData readHousehold(const QString &databasePath)
{
    Connection db;
    try {
        db.open(databasePath, Connection::Mode::ReadOnly);
    } catch (const SqliteError &e) {
        throw ArchiveRejected(QStringLiteral("not a survey database (%1)").arg(e.message()));
    }
    return readOpened(db);
}

HouseholdData readHouseholdImage(const QByteArray &image)
{
    Connection db;
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    // The bytes stay ours and outlive the connection; SQLite only reads them.
    const int rc = sqlite3_deserialize(
        db.handle(), "main",
        reinterpret_cast<unsigned char *>(const_cast<char *>(image.constData())), image.size(),
        image.size(), SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK)
        throw ArchiveRejected(QStringLiteral("not a survey database"));
    return readOpened(db);
}

} // namespace vanto::admin
