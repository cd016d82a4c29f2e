/*
 * Reads the whole result of a query into memory and writes single rows back to the table they came
 * from. load() finds that base table from the query's columns and, where it can, has the query
 * return each row's rowid too. insertRow() and updateRow() write to the database first and change
 * the cache only after that, then signal the sets that share the rows. Each row keeps its values
 * twice: converted for callers, and as stored, for finding what changed and for addressing rows
 * without a rowid.
 */
#include "RecordStore.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace vanto {

namespace {

// Appears only in the rewritten query; columns() is built from the caller's own query and does not
// list it.
const QString rowidColumn = QStringLiteral("__vanto_rowid");

QString quoted(const QString &identifier)
{
    // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// "SELECT ..." made to also return the base table's rowid as its first
// column, so changed rows can be written back exactly. Not for DISTINCT.
QString withRowid(const QString &sql, const QString &table)
{
    // "SELECT * FROM Trips" becomes "SELECT "Trips".rowid AS __vanto_rowid, * FROM Trips". With
    // DISTINCT the added rowid would make every row different and bring the duplicates back, so
    // such a query gives an empty string, as does one that does not begin with SELECT.
    static const QRegularExpression select(QStringLiteral("^\\s*select\\s+(?!distinct\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = select.match(sql);
    if (!m.hasMatch())
        return QString();
    return sql.left(m.capturedEnd()) + quoted(table) + QStringLiteral(".rowid AS ") + rowidColumn +
           QStringLiteral(", ") + sql.mid(m.capturedEnd());
}

} // namespace

RecordStore::RecordStore(Connection &conn) : m_conn(conn) {}

void RecordStore::clear()
{
    emit aboutToReset();
    m_rows.clear();
    m_columns.clear();
    m_baseTable.clear();
    m_loaded = false;
    emit wasReset();
}

// Everything is read into local variables first and swapped in between the two signals at the end.
// If the query fails, the exception leaves the old rows in place and no set is told of a reset.
void RecordStore::load(const QString &sql)
{
    QVector<ColumnInfo> columns;
    QString base;
    {
        // Prepared only for its column details and never stepped. The first column that belongs to
        // a table names the base table; in a join, columns of the other tables can then be read
        // but not written.
        Statement probe(m_conn, sql);
        for (int i = 0; i < probe.columnCount(); ++i) {
            ColumnInfo c{probe.columnName(i), probe.columnTable(i), probe.columnOrigin(i),
                         columnKindOf(probe.columnDeclType(i))};
            if (base.isEmpty() && !c.table.isEmpty())
                base = c.table;
            columns.append(c);
        }
    }

    std::unique_ptr<Statement> st;
    bool rowidFirst = false;
    if (!base.isEmpty()) {
        const QString rewritten = withRowid(sql, base);
        if (!rewritten.isEmpty()) {
            try {
                st = std::make_unique<Statement>(m_conn, rewritten);
                // The rewritten query is used only if it has exactly one column more and that
                // column comes from the base table; otherwise the values below would be read one
                // place off or the rowid would belong elsewhere.
                rowidFirst = st->columnCount() == columns.size() + 1 &&
                             st->columnTable(0).compare(base, Qt::CaseInsensitive) == 0;
                if (!rowidFirst)
                    st.reset();
            } catch (const SqliteError &) {
                // Aliased or view sources cannot name the rowid; rows are then
                // addressed by their values.
                st.reset();
            }
        }
    }
    // Without a usable rowid the query runs as given, and its rows keep rowid -1.
    if (!st)
        st = std::make_unique<Statement>(m_conn, sql);

    QVector<Row> rows;
    // Skips the added rowid, so that i counts the caller's columns in both cases.
    const int offset = rowidFirst ? 1 : 0;
    while (st->step()) {
        Row r;
        r.values.reserve(columns.size());
        r.stored.reserve(columns.size());
        if (rowidFirst)
            r.rowid = st->raw(0).toLongLong();
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant raw = st->raw(i + offset);
            r.stored.append(raw);
            r.values.append(fromStoredValue(raw, columns[i].kind));
        }
        rows.append(std::move(r));
    }

    emit aboutToReset();
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    m_baseTable = base;
    m_loaded = true;
    emit wasReset();
}

int RecordStore::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool RecordStore::isWritable(int column) const
{
    return !m_baseTable.isEmpty() &&
           m_columns[column].table.compare(m_baseTable, Qt::CaseInsensitive) == 0;
}

QVariant RecordStore::normalised(const QVariant &v, int column) const
{
    // Brought to the stored form so that a new value can be compared with Row::stored like for
    // like.
    return toStoredValue(v, m_columns[column].kind);
}

int RecordStore::insertRow(const QVector<QVariant> &values)
{
    if (m_baseTable.isEmpty())
        throw SqliteError(SQLITE_READONLY, QStringLiteral("This result set cannot take new rows."));
    QStringList names;
    QVector<QVariant> binds;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Left out of the INSERT rather than written as Null, so that the table's own default
        // applies.
        if (values[i].isNull())
            continue;
        if (!isWritable(i))
            throw SqliteError(
                SQLITE_READONLY,
                QStringLiteral("Column %1 cannot be changed here.").arg(m_columns[i].name));
        // The name in the table, not the one in the query: the two differ where the query renames
        // a column.
        names.append(quoted(m_columns[i].origin));
        binds.append(normalised(values[i], i));
    }
    QString sql;
    // SQL allows no empty column list, so a row with nothing given needs this form.
    if (names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_baseTable));
    } else {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks.append(QStringLiteral("?"));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(m_baseTable), names.join(QLatin1String(", ")),
                       marks.join(QLatin1String(", ")));
    }
    Statement st(m_conn, sql);
    for (int i = 0; i < binds.size(); ++i)
        st.bind(i + 1, binds[i]);
    st.run();

    Row r;
    // Must be read before another insert on this connection. It also lets a row added here be
    // addressed by rowid when the loaded ones cannot be.
    r.rowid = m_conn.lastInsertRowId();
    for (int i = 0; i < m_columns.size(); ++i) {
        const QVariant stored = isWritable(i) ? normalised(values[i], i) : values[i];
        r.stored.append(stored);
        r.values.append(fromStoredValue(stored, m_columns[i].kind));
    }
    m_rows.append(std::move(r));
    const int index = int(m_rows.size()) - 1;
    readBack(index); // picks up the table's defaults
    emit rowAppended(index);
    return index;
}

void RecordStore::updateRow(int index, const QVector<QVariant> &values)
{
    Row &r = m_rows[index];
    QStringList sets;
    QVector<QVariant> binds;
    QVector<int> changed;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QVariant stored = isWritable(i) ? normalised(values[i], i) : values[i];
        // Nulls are compared separately, so that a change between Null and an empty or zero value
        // is written whatever == makes of the two.
        if (stored == r.stored[i] && stored.isNull() == r.stored[i].isNull())
            continue;
        if (!isWritable(i))
            throw SqliteError(
                SQLITE_READONLY,
                QStringLiteral("Column %1 cannot be changed here.").arg(m_columns[i].name));
        sets.append(quoted(m_columns[i].origin) + QStringLiteral(" = ?"));
        binds.append(stored);
        changed.append(i);
    }
    if (changed.isEmpty())
        return;

    QString where;
    // The values to set are already in binds, and those for the WHERE follow them, in the order of
    // the question marks in the finished statement.
    if (r.rowid >= 0) {
        where = QStringLiteral("rowid = ?");
        binds.append(r.rowid);
    } else {
        QStringList match;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (!isWritable(i))
                continue;
            // IS also matches Null with Null, which = does not. The values compared are the ones
            // last stored, not the new ones; of several rows alike in these columns, LIMIT 1 lets
            // just one be changed.
            match.append(quoted(m_columns[i].origin) + QStringLiteral(" IS ?"));
            binds.append(r.stored[i]);
        }
        where = QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)")
                    .arg(quoted(m_baseTable), match.join(QLatin1String(" AND ")));
    }
    Statement st(m_conn, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                             .arg(quoted(m_baseTable), sets.join(QLatin1String(", ")), where));
    for (int i = 0; i < binds.size(); ++i)
        st.bind(i + 1, binds[i]);
    st.run();
    // The row was deleted or, when addressed by its values, changed since it was read. The cache
    // has not been touched yet and keeps the old values.
    if (m_conn.changes() == 0)
        throw SqliteError(
            SQLITE_NOTFOUND,
            QStringLiteral("The row to change in %1 is no longer stored.").arg(m_baseTable));
    // binds and changed grew together, so a column's place in changed is its place in binds: with
    // columns 2 and 5 changed, they are binds[0] and binds[1].
    for (int i : changed) {
        r.stored[i] = binds[changed.indexOf(i)];
        r.values[i] = fromStoredValue(r.stored[i], m_columns[i].kind);
    }
    emit rowChanged(index);
}

void RecordStore::readBack(int index)
{
    Row &r = m_rows[index];
    // Needs a rowid to find the row. Here and when the row is gone, the cached values simply stay.
    // No signal is sent; that is left to the callers.
    if (r.rowid < 0 || m_baseTable.isEmpty())
        return;
    QStringList names;
    QVector<int> cols;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (isWritable(i)) {
            names.append(quoted(m_columns[i].origin));
            cols.append(i);
        }
    }
    if (cols.isEmpty())
        return;
    Statement st(m_conn, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                             .arg(names.join(QLatin1String(", ")), quoted(m_baseTable)));
    st.bind(1, r.rowid);
    if (!st.step())
        return;
    for (int k = 0; k < cols.size(); ++k) {
        const int i = cols[k];
        r.stored[i] = st.raw(k);
        r.values[i] = fromStoredValue(r.stored[i], m_columns[i].kind);
    }
}

// Rereads the rows already cached, and in them only the base table's columns. Rows added or
// deleted by other statements, and columns from joined tables, need a new load().
void RecordStore::refreshRows()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].rowid >= 0) {
            readBack(i);
            emit rowChanged(i);
        }
    }
}

} // namespace vanto
