#include "HouseholdData.h"

#include "SchemaSize.h"
#include "SurveyArchive.h"
#include "SurveySchemaCheck.h"
#include "TerminalText.h"
#include "database/Sqlite.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <limits>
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
        if (t.optional && !db.hasTable(t.name))
            continue;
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
                // A GPS point is the household's when its trip is one of the
                // household's own trips (Trip_ID is 1000 x vehicle + trip).
                cols.append(QStringLiteral("Trip_ID IN (SELECT Vehicle_ID * 1000 + Trip_ID "
                                           "FROM GPS_Trips WHERE Group_ID IS ?1)"));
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
    QList<QVariant> ids;
    while (groups.step())
        ids.append(groups.raw(0));
    if (ids.isEmpty())
        throw ArchiveRejected(QStringLiteral("no household inside"));
    if (ids.size() > 1)
        throw ArchiveRejected(QStringLiteral("more than one household inside"));
    // Cut to an int, 2^32 + 254 would pass for household 254.
    const QVariant id = ids.first();
    const bool whole = id.typeId() == QMetaType::Int || id.typeId() == QMetaType::LongLong;
    if (!whole || id.toLongLong() < 1 || id.toLongLong() > std::numeric_limits<int>::max())
        throw ArchiveRejected(QStringLiteral("Groups.Group_ID holds %1, not a household number")
                                  .arg(printable(id.toString().left(40))));
    return id.toInt();
}

// A text's bytes as they are in the file: SQLite hands them on unchecked, and
// decoding would put U+FFFD in place of bytes that are no UTF-8, a change the
// stores would keep. Only a text holding U+FFFD is looked at again.
bool isExactText(const Statement &st, int column, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString ||
        !value.toString().contains(QChar::ReplacementCharacter))
        return true;
    const char *bytes = reinterpret_cast<const char *>(sqlite3_column_text(st.handle(), column));
    const int size = sqlite3_column_bytes(st.handle(), column);
    return value.toString().toUtf8() == QByteArrayView(bytes, size);
}

// Reads a table's rows of household g in one pass that also finds rows of
// another household, handing each row to `row`. A value of the wrong kind is
// kept in wrongKind (its rows are no longer handed on) and reported once
// every table is known to hold no other household's rows.
void readRows(Connection &db, qsizetype ti, int g, QString &wrongKind,
              const std::function<void(const StoreRow &)> &row)
{
    const StoreTable &t = storeTables()[ti];
    // The schema check let a missing table through only where it may be.
    if (t.optional && !db.hasTable(t.name))
        return;
    Statement st(db, tableReaders()[ti].sql);
    st.bind(1, g);
    const int mine = int(t.columns.size());
    const QString household = QString::number(g);
    StoreRow values;
    while (st.step()) {
        if (st.raw(mine).toLongLong() != 1)
            throw ArchiveRejected(
                t.groupColumn.isEmpty()
                    ? QStringLiteral("GPS points of trips not the household's own inside "
                                     "(table %1)")
                          .arg(t.name)
                    : QStringLiteral("rows of another household inside (table %1)").arg(t.name));
        if (!wrongKind.isEmpty())
            continue;
        values.clear();
        values.reserve(t.columns.size() + 1);
        values.append(household);
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            try {
                const QVariant raw = st.raw(int(i));
                if (!isExactText(st, int(i), raw))
                    throw RefusedValue("invalid UTF-8");
                values.append(canonicalValue(raw, t.columns[i].kind));
            } catch (const RefusedValue &e) {
                wrongKind = QStringLiteral("%1.%2 holds %3")
                                .arg(t.name, t.columns[i].name, QString::fromUtf8(e.what()));
                break;
            }
        }
        if (wrongKind.isEmpty())
            row(values);
    }
}

void addToFingerprint(QCryptographicHash &hash, const StoreRow &row)
{
    hash.addData(QByteArrayView("\n", 1));
    for (const QVariant &v : row) {
        // A Null and an empty text hash differently.
        hash.addData(v.isNull() ? QByteArrayView("\x01N", 2) : QByteArrayView("\x01S", 2));
        hash.addData(v.toString().toUtf8());
    }
}

// Opens a survey file's bytes in memory, under the defences.
void openImage(Connection &db, const QByteArray &image)
{
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    defendAgainstFile(db);
    // The bytes stay ours and outlive the connection; SQLite only reads them.
    const int rc = sqlite3_deserialize(
        db.handle(), "main",
        reinterpret_cast<unsigned char *>(const_cast<char *>(image.constData())), image.size(),
        image.size(), SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK)
        throw ArchiveRejected(QStringLiteral("not a survey database"));
}

qsizetype tableIndex(const QString &name)
{
    const QList<StoreTable> &tables = storeTables();
    for (qsizetype i = 0; i < tables.size(); ++i)
        if (tables[i].name == name)
            return i;
    throw std::logic_error("no store table " + name.toStdString());
}

// A day finalized complete counts more than one begun.
int finalizeWeight(const QVariant &status)
{
    const QString s = status.toString().trimmed().toUpper();
    return s == QLatin1String("F") ? 2 : s == QLatin1String("I") ? 1 : 0;
}

ArchiveRejected readFailure(const SqliteError &e)
{
    if (e.code() == SQLITE_NOTADB)
        return ArchiveRejected(QStringLiteral("not a survey database"));
    if (e.code() == SQLITE_TOOBIG)
        return ArchiveRejected(
            QStringLiteral("a value or row longer than %1 bytes").arg(HouseholdValueBytes));
    return ArchiveRejected(QStringLiteral("damaged survey database (%1)").arg(e.message()));
}

// Checks the file and reads every row once: refusals are found before
// anything is stored, and the fingerprint is made in the order the rows are
// read. With keepRows the rows are kept, each table in sortRows() order.
HouseholdData readOpened(Connection &db, bool keepRows)
{
    try {
        // The schema first: nothing else is read before the file is known to
        // hold only the program's definitions.
        checkSchema(db);
        checkIntact(db);
        HouseholdData data;
        data.groupId = theHousehold(db);
        QString wrongKind;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const QList<StoreTable> &tables = storeTables();
        const qsizetype schedule = tableIndex(QStringLiteral("Schedule"));
        const qsizetype finalize = tableIndex(QStringLiteral("Finalize_Status"));
        const int entryDate = columnIndex(tables[schedule], QStringLiteral("EntryDate"));
        const int dayStatus = columnIndex(tables[finalize], QStringLiteral("Day_Finalize_Status"));
        const int dayDate = columnIndex(tables[finalize], QStringLiteral("Day_Finalize_Date"));
        for (qsizetype ti = 0; ti < tables.size(); ++ti) {
            hash.addData(tables[ti].name.toUtf8());
            QList<StoreRow> rows;
            qsizetype count = 0;
            readRows(db, ti, data.groupId, wrongKind, [&](const StoreRow &row) {
                addToFingerprint(hash, row);
                ++count;
                if (ti == schedule)
                    data.sending.latestEntry =
                        std::max(data.sending.latestEntry, row[entryDate].toString());
                else if (ti == finalize) {
                    const int weight = finalizeWeight(row[dayStatus]);
                    data.sending.finalized += weight;
                    const QString day = row[dayDate].toString();
                    if (weight == 2 && !data.finalizedDays.contains(day))
                        data.finalizedDays.append(day);
                }
                if (keepRows)
                    rows.append(row);
            });
            if (keepRows)
                sortRows(rows, tables[ti]);
            data.tables.append(rows);
            data.tableRows.append(count);
        }
        if (!wrongKind.isEmpty())
            throw ArchiveRejected(wrongKind);
        data.fingerprint = QString::fromLatin1(hash.result().toHex());
        data.finalizedDays.sort();
        return data;
    } catch (const SqliteError &e) {
        throw readFailure(e);
    }
}

// Before SQLite reads the file's definitions: their number and size bound
// what parsing them takes.
void checkSchemaSize(QByteArrayView file)
{
    const QString refusal = schemaSizeRefusal(schemaSizeOf(file));
    if (!refusal.isEmpty())
        throw ArchiveRejected(refusal);
}

} // namespace

qsizetype HouseholdData::rowCount() const
{
    qsizetype n = 0;
    for (qsizetype c : tableRows)
        n += c;
    return n;
}

void HouseholdData::forEachRow(qsizetype table,
                               const std::function<void(const StoreRow &)> &row) const
{
    if (image.isEmpty()) {
        for (const StoreRow &r : tables[table])
            row(r);
        return;
    }
    // Read again from the file's bytes, checked when the archive was read.
    try {
        Connection db;
        openImage(db, image);
        QString wrongKind;
        readRows(db, table, groupId, wrongKind, row);
        if (!wrongKind.isEmpty())
            throw ArchiveRejected(wrongKind);
    } catch (const SqliteError &e) {
        throw readFailure(e);
    }
}

HouseholdData readHousehold(const QString &databasePath)
{
    {
        QFile file(databasePath);
        if (file.open(QIODevice::ReadOnly)) {
            const uchar *bytes = file.map(0, file.size());
            if (bytes)
                checkSchemaSize(QByteArrayView(bytes, file.size()));
            else
                checkSchemaSize(file.readAll());
        }
    }
    Connection db;
    try {
        db.open(databasePath, Connection::Mode::ReadOnly);
        defendAgainstFile(db);
    } catch (const SqliteError &e) {
        throw ArchiveRejected(QStringLiteral("not a survey database (%1)").arg(e.message()));
    }
    return readOpened(db, true);
}

HouseholdData readHouseholdImage(QByteArray image)
{
    checkSchemaSize(image);
    const bool keepRows = image.size() < RowsInMemoryBelow;
    HouseholdData data;
    {
        Connection db;
        openImage(db, image);
        data = readOpened(db, keepRows);
    }
    if (!keepRows)
        data.image = std::move(image);
    return data;
}

} // namespace vanto::admin
