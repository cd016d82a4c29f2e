/*
 * Keeps checked household data in a PostgreSQL database and reads it back as canonical rows. The
 * constructor connects, creates whatever tables are absent and fixes the session's text formats,
 * which the reading methods rely on. putHousehold() replaces one household in a single
 * transaction, streaming its rows through CopyIn, and records its fingerprint so that a later
 * sending can be recognised as unchanged or older. Readers either walk a cursor row by row or
 * fetch a household's table whole; both put the household's number first, then the columns in
 * StoreTable order. Database failures leave as AdminError, or as ArchiveRejected when the
 * household's own values were refused.
 */
#include "PostgresStore.h"

#include "SurveyArchive.h"
#include "admin/SurveyFile.h"

#include <QStringList>
#include <pqxx/pqxx>
#if PQXX_VERSION_MAJOR < 7
#include <pqxx/tablewriter>
#endif
#include <optional>
#include <string>
#include <vector>

namespace vanto::admin {

namespace {

// Text leaves the switch by break and shares the final return. With no default case, a compiler
// that checks switches over enums can point out a StoreKind added later.
QString pgType(StoreKind kind)
{
    switch (kind) {
    case StoreKind::Integer:
        return QStringLiteral("bigint");
    case StoreKind::Real:
        return QStringLiteral("double precision");
    case StoreKind::Boolean:
        return QStringLiteral("boolean");
    case StoreKind::Date:
        return QStringLiteral("date");
    case StoreKind::Time:
        return QStringLiteral("time");
    case StoreKind::DateTime:
        return QStringLiteral("timestamp");
    case StoreKind::Text:
        break;
    }
    return QStringLiteral("text");
}

// Names are fixed by the tool, never typed by anyone: quoting keeps reserved
// words such as "end" usable.
QString pgName(const QString &name)
{
    // PostgreSQL folds unquoted names to lower case, so lowering them here lets a query typed by
    // hand leave the quotes out: Finalize_Status is stored as "finalize_status" and answers to
    // either spelling unquoted.
    return QLatin1Char('"') + name.toLower() + QLatin1Char('"');
}

// toStdString() encodes as UTF-8, the client_encoding the constructor sets for the session.
std::string utf8(const QString &s)
{
    return s.toStdString();
}

// One field of a COPY text line: \N for Null, the separators escaped.
void appendCopyField(std::string &line, const QVariant &v)
{
    // Null must be told apart before any escaping. A text that really consists of the two
    // characters \N goes out as \\N, because its backslash is doubled below, and so stays a text.
    if (v.isNull()) {
        line += "\\N";
        return;
    }
    // Going byte by byte is sound in UTF-8: the bytes of a multibyte character are all 0x80 or
    // above, so none is mistaken for a tab, a line end or a backslash.
    for (char ch : v.toString().toStdString()) {
        switch (ch) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += ch;
        }
    }
}

#if PQXX_VERSION_MAJOR < 7
// libpqxx 6 streams only fixed tuples; its table writer takes ready lines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class CopyIn
{
public:
    CopyIn(pqxx::transaction_base &tx, const std::string &table,
           const std::vector<std::string> &columns)
        : m_writer(tx, table, columns.begin(), columns.end())
    {
    }
    void write(const StoreRow &row)
    {
        // The buffer is a member so that its capacity carries over from row to row.
        m_line.clear();
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                m_line += '\t';
            appendCopyField(m_line, row[i]);
        }
        m_writer.write_raw_line(m_line);
    }
    void complete() { m_writer.complete(); }

private:
    pqxx::tablewriter m_writer;
    std::string m_line;
};
#pragma GCC diagnostic pop
#else
// Same interface as the class for libpqxx 6, so putHousehold() need not know which one it uses.
// Here the library does the escaping, and an empty optional stands for Null.
class CopyIn
{
public:
    // raw_table() takes the table and column list as finished SQL, so the names must arrive
    // already quoted, as pgName() gives them.
    CopyIn(pqxx::transaction_base &tx, const std::string &table,
           const std::vector<std::string> &columns)
        : m_stream(pqxx::stream_to::raw_table(tx, table, joined(columns)))
    {
    }
    void write(const StoreRow &row)
    {
        // Every field is reset to Null first; otherwise a Null in this row would keep the text the
        // previous row had in that column.
        m_fields.assign(size_t(row.size()), std::nullopt);
        for (qsizetype i = 0; i < row.size(); ++i)
            if (!row[i].isNull())
                m_fields[size_t(i)] = row[i].toString().toStdString();
        m_stream.write_row(m_fields);
    }
    void complete() { m_stream.complete(); }

private:
    // Puts a comma before each name but the first: household_id and "entrydate" become
    // household_id,"entrydate".
    static std::string joined(const std::vector<std::string> &columns)
    {
        std::string s;
        for (const std::string &c : columns)
            s += (s.empty() ? "" : ",") + c;
        return s;
    }
    pqxx::stream_to m_stream;
    std::vector<std::optional<std::string>> m_fields;
};
#endif

} // namespace

// Holds the one connection that every method shares. A connection runs one transaction at a time,
// so calls on a store must not overlap.
struct PostgresStore::Session
{
    explicit Session(const std::string &url) : conn(url) {}
    pqxx::connection conn;
};

// Every statement tolerates what already exists, so the whole script can run at each opening. The
// columns added by ALTER TABLE are nullable: rows older than the columns hold Null there, which
// putHousehold() reads as '' or 0.
QString postgresStoreSchema()
{
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS store_households (\n"
                                 "    household_id bigint PRIMARY KEY,\n"
                                 "    fingerprint  text NOT NULL,\n"
                                 "    archive      text\n);\n"
                                 // Also for a store made before sendings were
                                 // told apart by age.
                                 "ALTER TABLE store_households\n"
                                 "    ADD COLUMN IF NOT EXISTS latest_entry text,\n"
                                 "    ADD COLUMN IF NOT EXISTS finalized    integer,\n"
                                 "    ADD COLUMN IF NOT EXISTS sent_day     integer;\n"
                                 "CREATE TABLE IF NOT EXISTS store_arrivals (\n"
                                 "    household_id   bigint NOT NULL,\n"
                                 "    archive        text NOT NULL,\n"
                                 "    received       timestamp NOT NULL,\n"
                                 "    finalized_days text NOT NULL,\n"
                                 "    PRIMARY KEY (household_id, archive)\n);\n");
    // The tables follow storeTables(), with household_id in front. It is indexed but not unique,
    // since a household has many rows in a table; deleting and reading by household use that
    // index, named for example finalize_status_household.
    for (const StoreTable &t : storeTables()) {
        QStringList cols{QStringLiteral("    household_id bigint NOT NULL")};
        for (const StoreColumn &c : t.columns)
            cols.append(QStringLiteral("    %1 %2").arg(pgName(c.name), pgType(c.kind)));
        sql += QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n%2\n);\n")
                   .arg(pgName(t.name), cols.join(QStringLiteral(",\n")));
        sql += QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (household_id);\n")
                   .arg(pgName(t.name + QStringLiteral("_household")), pgName(t.name));
    }
    return sql;
}

// Error messages carry only the masked URL, never the one passed in.
PostgresStore::PostgresStore(const QString &url) : m_maskedUrl(maskedStoreUrl(url))
{
    try {
        m_session = std::make_unique<Session>(utf8(url));
        pqxx::work w(m_session->conn);
        // Set before the schema runs, since each IF NOT EXISTS that finds its object sends a
        // notice.
        w.exec("SET client_min_messages = warning");
        w.exec(utf8(postgresStoreSchema()));
        w.commit();
        // Outside a transaction block each SET takes effect at once and lasts as long as the
        // connection. Together they fix the text in which dates, characters and doubles come back,
        // whatever the server's defaults, before canonicalValue() gets it.
        pqxx::nontransaction n(m_session->conn);
        n.exec("SET DateStyle = 'ISO, YMD'");
        n.exec("SET client_encoding = 'UTF8'");
        n.exec("SET extra_float_digits = 1");
    } catch (const std::exception &e) {
        throw AdminError(QStringLiteral("Could not open the store %1: %2")
                             .arg(m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    }
}

// Defined here, where Session is a complete type, as std::unique_ptr needs to destroy it.
PostgresStore::~PostgresStore() = default;

// Decides from the store_households row whether the sending is new, unchanged, older or a
// replacement, and writes accordingly. Everything happens in one transaction: any exception before
// commit(), including ArchiveRejected from household.forEachRow(), rolls back the deletions, the
// copied rows and the arrival together.
AnalysisStore::Outcome PostgresStore::putHousehold(const HouseholdData &household)
{
    try {
        pqxx::work w(m_session->conn);
        // Two collectors loading the same household take turns.
        w.exec_params("SELECT pg_advisory_xact_lock($1)", household.groupId);
        // FOR UPDATE can lock only a row that exists; for a household not yet stored, the advisory
        // lock above is what keeps a second loader waiting. Both are held until the transaction
        // ends.
        const pqxx::result known =
            w.exec_params("SELECT fingerprint, coalesce(latest_entry, ''), "
                          "coalesce(finalized, 0), coalesce(sent_day, 0) "
                          "FROM store_households WHERE household_id = $1 FOR UPDATE",
                          household.groupId);
        const bool existed = !known.empty();
        // Recorded before the outcome is known, so unchanged and older sendings count as arrivals
        // too. Data without an archive name leaves no arrival.
        if (!household.archiveName.isEmpty()) {
            const Arrival a = arrivalOf(household);
            // The same archive collected again is the same arrival.
            w.exec_params("INSERT INTO store_arrivals (household_id, archive, received, "
                          "finalized_days) VALUES ($1, $2, $3, $4) "
                          "ON CONFLICT (household_id, archive) DO UPDATE "
                          "SET received = EXCLUDED.received, "
                          "finalized_days = EXCLUDED.finalized_days",
                          a.household, utf8(a.archive), utf8(a.received),
                          utf8(a.finalized.join(QLatin1Char(','))));
        }
        // Equal fingerprints mean equal rows, so no table is touched. The commit is still needed
        // to keep the arrival; store_households stays as it was, archive name and sent_day
        // included.
        if (existed && known[0][0].c_str() == utf8(household.fingerprint)) {
            w.commit();
            return Outcome::Unchanged;
        }
        // The braces fill a Sending in the order latest entry, finalized weight, day. An older
        // sending leaves the newer rows in place, and the commit again keeps only its arrival.
        if (existed &&
            isOlderSending(household.sending, {QString::fromUtf8(known[0][1].c_str()),
                                               known[0][2].as<int>(), known[0][3].as<int>()})) {
            w.commit();
            return Outcome::Older;
        }

        const QList<StoreTable> &tables = storeTables();
        for (qsizetype ti = 0; ti < tables.size(); ++ti) {
            const StoreTable &t = tables[ti];
            // A household's rows are only ever committed with its
            // store_households row: a new household has none to remove.
            if (existed)
                w.exec_params(utf8(QStringLiteral("DELETE FROM %1 WHERE household_id = $1")
                                       .arg(pgName(t.name))),
                              household.groupId);
            // Checked after the deletion, so a table that had rows in the last sending and has
            // none in this one ends up empty.
            if (household.tableRows[ti] == 0)
                continue;
            // The order must match StoreRow, whose first value is the household's number and whose
            // others follow t.columns.
            std::vector<std::string> cols{"household_id"};
            for (const StoreColumn &c : t.columns)
                cols.push_back(utf8(pgName(c.name)));
            CopyIn copy(w, utf8(pgName(t.name)), cols);
            household.forEachRow(ti, [&](const StoreRow &row) { copy.write(row); });
            // The COPY occupies the connection, so it has to end before the next table's DELETE
            // can be sent.
            copy.complete();
        }
        // Written in the same transaction as the rows, so a stored fingerprint always describes
        // rows that are fully there.
        w.exec_params("INSERT INTO store_households (household_id, fingerprint, archive, "
                      "latest_entry, finalized, sent_day) VALUES ($1, $2, $3, $4, $5, $6) "
                      "ON CONFLICT (household_id) DO UPDATE "
                      "SET fingerprint = EXCLUDED.fingerprint, archive = EXCLUDED.archive, "
                      "latest_entry = EXCLUDED.latest_entry, finalized = EXCLUDED.finalized, "
                      "sent_day = EXCLUDED.sent_day",
                      household.groupId, utf8(household.fingerprint), utf8(household.archiveName),
                      utf8(household.sending.latestEntry), household.sending.finalized,
                      household.sending.day);
        w.commit();
        return existed ? Outcome::Replaced : Outcome::Loaded;
    } catch (const pqxx::broken_connection &e) {
        throw AdminError(QStringLiteral("Lost the store %1: %2")
                             .arg(m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    } catch (const pqxx::sql_error &e) {
        // The household's transaction is rolled back; the run goes on. What
        // the server says about the store itself ends the run.
        const std::string state = e.sqlstate();
        const QString message = QString::fromUtf8(e.what()).trimmed();
        // SQLSTATE class 22 is a data exception and 23 an integrity violation: 22003, a number out
        // of range, rejects this archive, while 42P01, an undefined table, goes on to the
        // AdminError below.
        if (state.starts_with("22") || state.starts_with("23"))
            throw ArchiveRejected(
                QStringLiteral("the store refused it (%1)").arg(message.left(200)));
        throw AdminError(QStringLiteral("The store %1 refused household %2: %3")
                             .arg(m_maskedUrl)
                             .arg(household.groupId)
                             .arg(message));
    }
}

QList<int> PostgresStore::households()
{
    QList<int> ids;
    try {
        pqxx::read_transaction r(m_session->conn);
        for (const pqxx::row &row :
             r.exec("SELECT household_id FROM store_households ORDER BY household_id"))
            ids.append(row[0].as<int>());
    } catch (const std::exception &e) {
        throw AdminError(QStringLiteral("Could not read the store %1: %2")
                             .arg(m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    }
    return ids;
}

QList<Arrival> PostgresStore::arrivals()
{
    QList<Arrival> out;
    try {
        pqxx::read_transaction r(m_session->conn);
        for (const pqxx::row &row :
             r.exec("SELECT household_id, archive, to_char(received, 'YYYY-MM-DD HH24:MI:SS'), "
                    "finalized_days FROM store_arrivals "
                    "ORDER BY household_id, received, archive COLLATE \"C\"")) {
            // Undoes the comma join of putHousehold(). An empty text is handled apart because
            // split() would turn it into a list holding one empty day.
            const QString days = QString::fromUtf8(row[3].c_str());
            out.append({row[0].as<int>(), QString::fromUtf8(row[1].c_str()),
                        QString::fromUtf8(row[2].c_str()),
                        days.isEmpty() ? QStringList() : days.split(QLatin1Char(','))});
        }
    } catch (const std::exception &e) {
        throw AdminError(QStringLiteral("Could not read the store %1: %2")
                             .arg(m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    }
    return out;
}

namespace {

// The store's columns of a table as read back: the household first,
// Booleans as numbers.
QStringList selectedColumns(const StoreTable &table)
{
    QStringList cols{QStringLiteral("household_id")};
    // A boolean would come back as t or f; the cast makes it 1 or 0 and leaves Null as Null.
    for (const StoreColumn &c : table.columns)
        cols.append(c.kind == StoreKind::Boolean ? pgName(c.name) + QStringLiteral("::int")
                                                 : pgName(c.name));
    return cols;
}

} // namespace

// Shared by forEachRow() and forEachRowIn(). rest is pasted into the query as SQL, so it may hold
// only the tool's own names and numbers. The row callback runs while the transaction is open and
// must not call this store again; the row it gets is reused, so it has to copy what it keeps.
void PostgresStore::forEachCursorRow(const StoreTable &table, const QString &rest,
                                     const std::function<void(const StoreRow &)> &row)
{
    const QStringList cols = selectedColumns(table);
    try {
        // A cursor: the server hands the rows on a few thousand at a time.
        pqxx::read_transaction r(m_session->conn);
        // The cursor lives only until its transaction ends, so the next call can declare the same
        // name again.
        r.exec(utf8(QStringLiteral("DECLARE household_rows NO SCROLL CURSOR FOR "
                                   "SELECT %1 FROM %2 %3")
                        .arg(cols.join(QLatin1Char(',')), pgName(table.name), rest)));
        StoreRow values;
        for (;;) {
            // With 10000 rows the fetches bring 4096, 4096 and 1808, and a fourth, empty one ends
            // the loop.
            const pqxx::result res = r.exec("FETCH FORWARD 4096 FROM household_rows");
            if (res.empty())
                break;
            for (const pqxx::row &dbRow : res) {
                values.clear();
                for (int i = 0; i < cols.size(); ++i) {
                    const pqxx::field f = dbRow[i];
                    // Column 0 is household_id, which table.columns does not list, so result
                    // column i belongs to table.columns[i - 1].
                    const StoreKind kind = i == 0 ? StoreKind::Integer : table.columns[i - 1].kind;
                    values.append(
                        f.is_null()
                            ? QVariant()
                            : canonicalValue(QString::fromUtf8(f.c_str(), int(f.size())), kind));
                }
                row(values);
            }
        }
    } catch (const pqxx::failure &e) {
        throw AdminError(QStringLiteral("Could not read %1 from the store %2: %3")
                             .arg(table.name, m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    }
}

void PostgresStore::forEachRow(const StoreTable &table, int household,
                               const std::function<void(const StoreRow &)> &row)
{
    // Ordering by every column leaves only identical rows in an open order. NULLS FIRST is spelled
    // out because PostgreSQL sorts Nulls last by default, where SQLite puts them first.
    QStringList order;
    for (const StoreColumn &c : table.columns) {
        // "C" compares texts byte by byte, by code point in UTF-8, as SQLite does.
        order.append(pgName(c.name) +
                     (c.kind == StoreKind::Text ? QStringLiteral(" COLLATE \"C\"") : QString()) +
                     QStringLiteral(" NULLS FIRST"));
    }
    forEachCursorRow(table,
                     QStringLiteral("WHERE household_id = %1 ORDER BY %2")
                         .arg(household)
                         .arg(order.join(QLatin1Char(','))),
                     row);
}

// Both ends are included. A household's rows come one after another, but their order within the
// household is not fixed.
void PostgresStore::forEachRowIn(const StoreTable &table, int first, int last,
                                 const std::function<void(const StoreRow &)> &row)
{
    forEachCursorRow(table,
                     QStringLiteral("WHERE household_id BETWEEN %1 AND %2 ORDER BY household_id")
                         .arg(first)
                         .arg(last),
                     row);
}

// Holds the whole table of one household in memory, unlike the cursor readers.
QList<StoreRow> PostgresStore::readTable(const StoreTable &table, int household)
{
    const QStringList cols = selectedColumns(table);
    QList<StoreRow> rows;
    try {
        pqxx::read_transaction r(m_session->conn);
        const pqxx::result res =
            r.exec_params(utf8(QStringLiteral("SELECT %1 FROM %2 WHERE household_id = $1")
                                   .arg(cols.join(QLatin1Char(',')), pgName(table.name))),
                          household);
        rows.reserve(qsizetype(res.size()));
        for (const pqxx::row &dbRow : res) {
            StoreRow row;
            row.reserve(cols.size());
            for (int i = 0; i < cols.size(); ++i) {
                const pqxx::field f = dbRow[i];
                const StoreKind kind = i == 0 ? StoreKind::Integer : table.columns[i - 1].kind;
                row.append(f.is_null()
                               ? QVariant()
                               : canonicalValue(QString::fromUtf8(f.c_str(), int(f.size())), kind));
            }
            rows.append(row);
        }
    } catch (const std::exception &e) {
        throw AdminError(QStringLiteral("Could not read %1 from the store %2: %3")
                             .arg(table.name, m_maskedUrl, QString::fromUtf8(e.what()).trimmed()));
    }
    // The query asks for no order; sortRows() gives the same one that readOpened() gives the rows
    // it keeps from a survey file.
    sortRows(rows, table);
    return rows;
}

} // namespace vanto::admin
