#include "HouseholdData.h"

#include "SurveyArchive.h"
#include "SurveySchemaCheck.h"
#include "database/Sqlite.h"

#include <QCryptographicHash>
#include <sqlite3.h>
#include <stdexcept>

namespace vanto::admin {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Only the tables the tool reads are checked: an extra table's own
// constraints and expressions are never evaluated.
void checkIntact(Connection &db)
{
    for (const StoreTable &t : storeTables()) {
        Statement check(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(quoted(t.name)));
        if (!check.step() || check.raw(0).toString() != QLatin1String("ok"))
            throw ArchiveRejected(QStringLiteral("damaged survey database"));
    }
}

// What reading a table needs, made once: the tables and columns are the
// tool's own and never change.
struct TableReader
{
    QByteArray name;
    QList<QByteArray> columns;
    // The columns, then 1 when the row is the household's and 0 when it is
    // another's; catalogue rows are left out.
    QString sql;
};

const QList<TableReader> &tableReaders()
{
    static const QList<TableReader> readers = [] {
        QList<TableReader> list;
        for (const StoreTable &t : storeTables()) {
            TableReader r;
            r.name = t.name.toUtf8();
            QStringList cols;
            for (const StoreColumn &c : t.columns) {
                r.columns.append(c.name.toUtf8());
                cols.append(quoted(c.name));
            }
            if (t.groupColumn.isEmpty()) {
                cols.append(QStringLiteral("1"));
                r.sql = QStringLiteral("SELECT %1 FROM %2")
                            .arg(cols.join(QLatin1Char(',')), quoted(t.name));
            } else {
                const QString owner = quoted(t.groupColumn);
                cols.append(owner + QStringLiteral(" IS ?1"));
                r.sql = QStringLiteral("SELECT %1 FROM %2")
                            .arg(cols.join(QLatin1Char(',')), quoted(t.name));
                if (t.catalogueShared)
                    r.sql += QStringLiteral(" WHERE %1 > 0").arg(owner);
            }
            list.append(r);
        }
        return list;
    }();
    return readers;
}

void checkSchema(Connection &db)
{
    const SchemaCheck check = compareSchema(db);
    if (!check.ok())
        throw ArchiveRejected(check.reason);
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
    return int(ids.first());
}

// Reads a table's rows of household g in one pass that also finds rows of
// another household. A value of the wrong kind is kept in wrongKind and
// reported once every table is known to hold no other household's rows.
QList<StoreRow> readRows(Connection &db, qsizetype ti, int g, QString &wrongKind)
{
    const StoreTable &t = storeTables()[ti];
    Statement st(db, tableReaders()[ti].sql);
    if (!t.groupColumn.isEmpty())
        st.bind(1, g);
    const int mine = int(t.columns.size());
    QList<StoreRow> rows;
    const QString household = QString::number(g);
    while (st.step()) {
        if (st.raw(mine).toLongLong() != 1)
            throw ArchiveRejected(
                QStringLiteral("rows of another household inside (table %1)").arg(t.name));
        if (!wrongKind.isEmpty())
            continue;
        StoreRow row;
        row.reserve(t.columns.size() + 1);
        row.append(household);
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            try {
                row.append(canonicalValue(st.raw(int(i)), t.columns[i].kind));
            } catch (const RefusedValue &e) {
                wrongKind = QStringLiteral("%1.%2 holds %3")
                                .arg(t.name, t.columns[i].name, QString::fromUtf8(e.what()));
                break;
            }
        }
        rows.append(row);
    }
    sortRows(rows, t);
    return rows;
}

void addToFingerprint(QCryptographicHash &hash, const StoreTable &t, const QList<StoreRow> &rows)
{
    hash.addData(t.name.toUtf8());
    for (const StoreRow &row : rows) {
        hash.addData(QByteArrayView("\n", 1));
        for (const QVariant &v : row) {
            // A Null and an empty text hash differently.
            hash.addData(v.isNull() ? QByteArrayView("\x01N", 2) : QByteArrayView("\x01S", 2));
            hash.addData(v.toString().toUtf8());
        }
    }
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
        // The schema first: nothing else is read before the file is known to
        // hold only the program's definitions.
        checkSchema(db);
        checkIntact(db);
        HouseholdData data;
        data.groupId = theHousehold(db);
        QString wrongKind;
        const QList<StoreTable> &tables = storeTables();
        for (qsizetype ti = 0; ti < tables.size(); ++ti)
            data.tables.append(readRows(db, ti, data.groupId, wrongKind));
        if (!wrongKind.isEmpty())
            throw ArchiveRejected(wrongKind);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (qsizetype ti = 0; ti < tables.size(); ++ti)
            addToFingerprint(hash, tables[ti], data.tables[ti]);
        data.fingerprint = QString::fromLatin1(hash.result().toHex());
        return data;
    } catch (const SqliteError &e) {
        if (e.code() == SQLITE_NOTADB)
            throw ArchiveRejected(QStringLiteral("not a survey database"));
        if (e.code() == SQLITE_TOOBIG)
            throw ArchiveRejected(
                QStringLiteral("a value or row longer than %1 bytes").arg(HouseholdValueBytes));
        throw ArchiveRejected(QStringLiteral("damaged survey database (%1)").arg(e.message()));
    }
}

} // namespace

HouseholdData readHousehold(const QString &databasePath)
{
    Connection db;
    try {
        db.open(databasePath, Connection::Mode::ReadOnly);
        defendAgainstFile(db);
    } catch (const SqliteError &e) {
        throw ArchiveRejected(QStringLiteral("not a survey database (%1)").arg(e.message()));
    }
    return readOpened(db);
}

HouseholdData readHouseholdImage(const QByteArray &image)
{
    Connection db;
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    defendAgainstFile(db);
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
