/*
 * Keeps households' survey rows in a SQLite file, one table per entry of storeTables() with the
 * household's number in front of the columns. The constructor creates or extends the schema;
 * putHousehold then stores one household per transaction, comparing it with its Store_Households
 * row to load, replace or leave it. Arrivals are recorded in that same transaction, also when the
 * rows are left alone. The reading methods bring values into the stores' common form through
 * canonicalValue, either row by row to a callback or as a sorted list.
 */
#include "SqliteStore.h"

#include "SurveyArchive.h"
#include "admin/SurveyFile.h"

#include <sqlite3.h>

#include <QStringList>

namespace vanto::admin {

namespace {

// SQLite gives BOOLEAN, DATE, TIME and DATETIME columns numeric affinity: text that looks like a
// number is stored as one, while a date such as 2024-01-05 stays text. The values are brought back
// to their kind by canonicalValue on reading.
QString declared(StoreKind kind)
{
    switch (kind) {
    case StoreKind::Integer:
        return QStringLiteral("INTEGER");
    case StoreKind::Real:
        return QStringLiteral("REAL");
    case StoreKind::Boolean:
        return QStringLiteral("BOOLEAN");
    case StoreKind::Date:
        return QStringLiteral("DATE");
    case StoreKind::Time:
        return QStringLiteral("TIME");
    case StoreKind::DateTime:
        return QStringLiteral("DATETIME");
    case StoreKind::Text:
        break;
    }
    return QStringLiteral("TEXT");
}

// Quoting lets a name be an SQL keyword. The name goes in as it stands, so it must hold no double
// quote itself.
QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Converts by way of text, so numbers and their text forms bind alike: "12" becomes 12 for an
// Integer column. A Boolean has to arrive as a number, as the text "true" would give 0. Null stays
// null whatever the kind, rather than turning into 0 or empty text.
QVariant bound(const QVariant &v, StoreKind kind)
{
    if (v.isNull())
        return QVariant();
    switch (kind) {
    case StoreKind::Integer:
    case StoreKind::Boolean:
        return v.toString().toLongLong();
    case StoreKind::Real:
        return v.toString().toDouble();
    default:
        return v.toString();
    }
}

} // namespace

// Every statement has IF NOT EXISTS, so the whole text can run each time a store is opened. The
// index on Household_ID serves the deletes and reads by household; it is not unique, since a
// household may have many rows in a table.
QString sqliteStoreSchema()
{
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS Store_Households (\n"
                                 "    Household_ID INTEGER PRIMARY KEY,\n"
                                 "    Fingerprint  TEXT NOT NULL,\n"
                                 "    Archive      TEXT,\n"
                                 "    Latest_Entry TEXT,\n"
                                 "    Finalized    INTEGER,\n"
                                 "    Sent_Day     INTEGER\n);\n"
                                 "CREATE TABLE IF NOT EXISTS Store_Arrivals (\n"
                                 "    Household_ID   INTEGER NOT NULL,\n"
                                 "    Archive        TEXT NOT NULL,\n"
                                 "    Received       DATETIME NOT NULL,\n"
                                 "    Finalized_Days TEXT NOT NULL,\n"
                                 "    PRIMARY KEY (Household_ID, Archive)\n);\n");
    for (const StoreTable &t : storeTables()) {
        QStringList cols{QStringLiteral("    Household_ID INTEGER NOT NULL")};
        for (const StoreColumn &c : t.columns)
            cols.append(QStringLiteral("    %1 %2").arg(quoted(c.name), declared(c.kind)));
        sql += QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n%2\n);\n")
                   .arg(quoted(t.name), cols.join(QStringLiteral(",\n")));
        sql += QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (Household_ID);\n")
                   .arg(quoted(t.name + QStringLiteral("_Household")), quoted(t.name));
    }
    return sql;
}

SqliteStore::SqliteStore(const QString &path)
{
    try {
        m_db.open(path, Connection::Mode::Create);
        // Set before the transaction begins, so that creating the schema already waits up to five
        // seconds for another connection's lock instead of failing at once.
        m_db.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        // One transaction for tables and added columns: a failure part way leaves no half-extended
        // store behind.
        Transaction tx(m_db);
        m_db.exec(sqliteStoreSchema());
        // A store made before sendings were told apart by age gets the columns.
        for (const char *column : {"Latest_Entry TEXT", "Finalized INTEGER", "Sent_Day INTEGER"}) {
            const QString name = QString::fromLatin1(column).section(QLatin1Char(' '), 0, 0);
            // SQLite's ADD COLUMN has no IF NOT EXISTS, so the column is looked up first. In a
            // table just created above, the columns are found and nothing is added.
            Statement has(m_db,
                          QStringLiteral("SELECT 1 FROM pragma_table_info('Store_Households') "
                                         "WHERE name = ?"));
            has.bind(1, name);
            if (!has.step())
                m_db.exec(QStringLiteral("ALTER TABLE Store_Households ADD COLUMN %1")
                              .arg(QString::fromLatin1(column)));
        }
        tx.commit();
    } catch (const SqliteError &e) {
        throw AdminError(QStringLiteral("Could not open the store %1: %2").arg(path, e.message()));
    }
}

// Prepares a table's DELETE and INSERT on first use and keeps them for later households. The
// argument is the table's position in storeTables(). The vector is sized only once, so a returned
// reference stays valid through later calls.
SqliteStore::TableStatements &SqliteStore::statements(qsizetype table)
{
    if (m_statements.empty())
        m_statements.resize(size_t(storeTables().size()));
    TableStatements &s = m_statements[size_t(table)];
    // The insert is set last and stands for both: if preparing either one throws, the next call
    // prepares them again.
    if (!s.insert) {
        const StoreTable &t = storeTables()[table];
        QStringList cols{HouseholdColumn};
        QStringList marks{QStringLiteral("?")};
        for (const StoreColumn &c : t.columns) {
            cols.append(quoted(c.name));
            marks.append(QStringLiteral("?"));
        }
        s.remove = std::make_unique<Statement>(
            m_db, QStringLiteral("DELETE FROM %1 WHERE Household_ID = ?").arg(quoted(t.name)));
        s.insert =
            std::make_unique<Statement>(m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(quoted(t.name), cols.join(QLatin1Char(',')),
                                                       marks.join(QLatin1Char(','))));
    }
    return s;
}

// Sorts put's errors into those that concern one household and those that concern the store. The
// arrival put recorded is undone along with the rows when a household is refused.
AnalysisStore::Outcome SqliteStore::putHousehold(const HouseholdData &household)
{
    try {
        return put(household);
    } catch (const SqliteError &e) {
        // A value the store cannot take refuses the household (its
        // transaction is rolled back); a failing disk ends the run.
        if (e.code() == SQLITE_TOOBIG || e.code() == SQLITE_CONSTRAINT ||
            e.code() == SQLITE_MISMATCH)
            throw ArchiveRejected(QStringLiteral("the store refused it (%1)").arg(e.message()));
        throw;
    }
}

AnalysisStore::Outcome SqliteStore::put(const HouseholdData &household)
{
    Transaction tx(m_db);
    // The statement stays on its row while recordArrival runs, because its columns are read
    // afterwards; it must not be stepped or reset before the age check.
    Statement known(m_db, QStringLiteral("SELECT Fingerprint, Latest_Entry, Finalized, Sent_Day "
                                         "FROM Store_Households WHERE Household_ID = ?"));
    known.bind(1, household.groupId);
    const bool existed = known.step();
    // Comes before the decisions below, so that an unchanged or older sending still leaves its
    // arrival; this is also why both early returns commit.
    recordArrival(household);
    // Equal content is settled before age: the same data under another archive name is Unchanged,
    // and the name and day in Store_Households stay as they were.
    if (existed && known.raw(0).toString() == household.fingerprint) {
        tx.commit();
        return Outcome::Unchanged;
    }
    if (existed && isOlderSending(household.sending, {known.raw(1).toString(), known.raw(2).toInt(),
                                                      known.raw(3).toInt()})) {
        tx.commit();
        return Outcome::Older;
    }

    const QList<StoreTable> &tables = storeTables();
    for (qsizetype ti = 0; ti < tables.size(); ++ti) {
        const StoreTable &t = tables[ti];
        TableStatements &s = statements(ti);
        // A household's rows are only ever committed with its
        // Store_Households row: a new household has none to remove.
        // Reset before use: a statement that failed last time is left mid-run.
        if (existed) {
            s.remove->reset();
            s.remove->bind(1, household.groupId);
            s.remove->run();
        }
        household.forEachRow(ti, [&](const StoreRow &row) {
            s.insert->reset();
            s.insert->bind(1, household.groupId);
            // Parameter 1 is the household and row[0] is skipped, so column 0 takes row[1] and
            // binds to parameter 2.
            for (qsizetype i = 0; i < t.columns.size(); ++i)
                s.insert->bind(int(i) + 2, bound(row[i + 1], t.columns[i].kind));
            s.insert->run();
        });
    }
    // Written in the same transaction as the rows, so the fingerprint always describes what the
    // tables hold. REPLACE drops the old row whole, so every column has to be given here; one left
    // out would become NULL and be missing from the next comparison.
    Statement meta(m_db, QStringLiteral("INSERT OR REPLACE INTO Store_Households "
                                        "(Household_ID, Fingerprint, Archive, Latest_Entry, "
                                        "Finalized, Sent_Day) VALUES (?, ?, ?, ?, ?, ?)"));
    meta.bind(1, household.groupId);
    meta.bind(2, household.fingerprint);
    meta.bind(3, household.archiveName);
    meta.bind(4, household.sending.latestEntry);
    meta.bind(5, household.sending.finalized);
    meta.bind(6, household.sending.day);
    meta.run();
    tx.commit();
    return existed ? Outcome::Replaced : Outcome::Loaded;
}

// Expects to run inside put's transaction. A household without an archive name records no arrival,
// as the name is half of the table's key.
void SqliteStore::recordArrival(const HouseholdData &household)
{
    if (household.archiveName.isEmpty())
        return;
    const Arrival a = arrivalOf(household);
    // The same archive collected again is the same arrival.
    Statement st(m_db, QStringLiteral("INSERT OR REPLACE INTO Store_Arrivals (Household_ID, "
                                      "Archive, Received, Finalized_Days) VALUES (?, ?, ?, ?)"));
    st.bind(1, a.household);
    st.bind(2, a.archive);
    st.bind(3, a.received);
    st.bind(4, a.finalized.join(QLatin1Char(',')));
    st.run();
}

QList<Arrival> SqliteStore::arrivals()
{
    QList<Arrival> out;
    Statement st(m_db, QStringLiteral("SELECT Household_ID, Archive, Received, Finalized_Days "
                                      "FROM Store_Arrivals ORDER BY Household_ID, Received, "
                                      "Archive"));
    while (st.step()) {
        const QString days = st.raw(3).toString();
        // Splitting an empty text would give a list with one empty day, so it is turned into an
        // empty list here.
        out.append({st.raw(0).toInt(), st.raw(1).toString(), st.raw(2).toString(),
                    days.isEmpty() ? QStringList() : days.split(QLatin1Char(','))});
    }
    return out;
}

QList<int> SqliteStore::households()
{
    QList<int> ids;
    Statement st(m_db, QStringLiteral("SELECT Household_ID FROM Store_Households "
                                      "ORDER BY Household_ID"));
    while (st.step())
        ids.append(st.raw(0).toInt());
    return ids;
}

namespace {

// Each row a statement selects (the household, then the table's columns),
// in the stores' common form.
void forEachSelected(Statement &st, const StoreTable &table,
                     const std::function<void(const StoreRow &)> &row)
{
    // One buffer is refilled for each row, so a callback that wants to keep a row must copy it.
    StoreRow values;
    while (st.step()) {
        values.clear();
        values.append(canonicalValue(st.raw(0), StoreKind::Integer));
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            values.append(canonicalValue(st.raw(int(i) + 1), table.columns[i].kind));
        row(values);
    }
}

} // namespace

void SqliteStore::forEachRow(const StoreTable &table, int household,
                             const std::function<void(const StoreRow &)> &row)
{
    // The household column comes first because forEachSelected expects it at position 0.
    // cols.mid(1) leaves it out of the ORDER BY, where it would be the same for all rows.
    QStringList cols{HouseholdColumn};
    for (const StoreColumn &c : table.columns)
        cols.append(quoted(c.name));
    // SQLite puts Nulls first and compares texts byte by byte, which in
    // UTF-8 is by code point.
    Statement st(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE Household_ID = ? ORDER BY %3")
                           .arg(cols.join(QLatin1Char(',')), quoted(table.name),
                                cols.mid(1).join(QLatin1Char(','))));
    st.bind(1, household);
    forEachSelected(st, table, row);
}

void SqliteStore::forEachRowIn(const StoreTable &table, int first, int last,
                               const std::function<void(const StoreRow &)> &row)
{
    QStringList cols{HouseholdColumn};
    for (const StoreColumn &c : table.columns)
        cols.append(quoted(c.name));
    // Both ends of the range are included. Rows are ordered by household only, so a household's
    // rows come together but in no promised order among themselves.
    Statement st(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE Household_ID BETWEEN ? AND ? "
                                      "ORDER BY Household_ID")
                           .arg(cols.join(QLatin1Char(',')), quoted(table.name)));
    st.bind(1, first);
    st.bind(2, last);
    forEachSelected(st, table, row);
}

QList<StoreRow> SqliteStore::readTable(const StoreTable &table, int household)
{
    QStringList cols{HouseholdColumn};
    for (const StoreColumn &c : table.columns)
        cols.append(quoted(c.name));
    Statement st(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE Household_ID = ?")
                           .arg(cols.join(QLatin1Char(',')), quoted(table.name)));
    st.bind(1, household);
    // Collects the whole table for the household before sorting, where forEachRow leaves the order
    // to the database and hands rows on as they come.
    QList<StoreRow> rows;
    while (st.step()) {
        StoreRow row;
        row.reserve(cols.size());
        row.append(canonicalValue(st.raw(0), StoreKind::Integer));
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            row.append(canonicalValue(st.raw(int(i) + 1), table.columns[i].kind));
        rows.append(row);
    }
    sortRows(rows, table);
    return rows;
}

} // namespace vanto::admin
