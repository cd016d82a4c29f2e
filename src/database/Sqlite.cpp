/*
 * Wraps the SQLite C interface so that errors arrive as SqliteError and handles are freed by
 * destructors. A Connection owns the database handle; a Statement is prepared on it, has values
 * bound, is stepped row by row and read through raw() or value(), and a Transaction brackets
 * changes with savepoints. Values pass through toStoredValue() when bound and through
 * fromStoredValue() when read by value(). Statements and transactions keep a reference to their
 * Connection, which must outlive them.
 */
#include "Sqlite.h"

#include <sqlite3.h>

#include <limits>

namespace vanto {

namespace {

[[noreturn]] void fail(sqlite3 *db, int code)
{
    // The handle keeps the message of its latest call, so this must run before another call on the
    // same connection.
    const char *msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, QString::fromUtf8(msg));
}

} // namespace

SqliteError::SqliteError(int code, const QString &message)
    : std::runtime_error(message.toStdString()), m_code(code)
{
}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString &path, Mode mode)
{
    // An open that fails therefore leaves the object closed, not on its former database.
    close();
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    else if (mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // SQLite usually hands back a handle even when opening fails; it must be closed, and its
        // message copied first.
        sqlite3_close(db);
        throw SqliteError(rc, msg);
    }
    m_db = db;
    m_path = path;
    // Keeps result codes to the primary ones, such as 10 instead of 778 for a failed write.
    sqlite3_extended_result_codes(m_db, 0);
}

void Connection::close()
{
    if (m_db) {
        // With statements still unfinalised, the v2 form puts off the real close until the last of
        // them is finalised.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::exec(const QString &sql)
{
    char *err = nullptr;
    // Execution stops at the first statement that fails; outside a transaction, the ones before it
    // stay in effect.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw SqliteError(rc, msg);
    }
}

qint64 Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Connection::changes() const
{
    return sqlite3_changes(m_db);
}

bool Connection::hasTable(const QString &name)
{
    Statement st(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                                       "AND name = ? COLLATE NOCASE"));
    st.bind(1, name);
    return st.step();
}

Statement::Statement(Connection &conn, const QString &sql) : m_conn(conn)
{
    const QByteArray text = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(conn.handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    // A throw here skips the destructor, which loses nothing: a failed prepare leaves m_stmt null.
    if (rc != SQLITE_OK)
        fail(conn.handle(), rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement &Statement::bind(int index, const QVariant &value)
{
    const QVariant v = toStoredValue(value);
    int rc = SQLITE_OK;
    if (v.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which die at the end of this block.
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, s.constData(), int(s.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(m_conn.handle(), rc);
    return *this;
}

Statement &Statement::bind(const QString &name, const QVariant &value)
{
    // The name includes its prefix, as in ":day"; index 0 means the SQL has no such parameter.
    const int index = sqlite3_bind_parameter_index(m_stmt, name.toUtf8().constData());
    if (index == 0)
        throw SqliteError(SQLITE_RANGE, QStringLiteral("No parameter named %1").arg(name));
    return bind(index, value);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(m_conn.handle(), rc);
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset() keeps the bound values, so they are cleared separately and a parameter not
    // bound again is null.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString Statement::columnTable(int i) const
{
    const char *t = sqlite3_column_table_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::columnOrigin(int i) const
{
    const char *t = sqlite3_column_origin_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::columnDeclType(int i) const
{
    // Null for an expression, which then gets an empty type and is read as Plain in value().
    const char *t = sqlite3_column_decltype(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QVariant Statement::raw(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(m_stmt, i);
        // Ints where they fit, so callers comparing with int see equal values.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, i);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                 sqlite3_column_bytes(m_stmt, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)),
                          sqlite3_column_bytes(m_stmt, i));
    default:
        return QVariant();
    }
}

QVariant Statement::value(int i) const
{
    return fromStoredValue(raw(i), columnKindOf(columnDeclType(i)));
}

// A savepoint outside a transaction begins one, and releasing the outermost
// commits it; the same name may stand several times, the innermost answers.
Transaction::Transaction(Connection &conn) : m_conn(conn)
{
    m_conn.exec(QStringLiteral("SAVEPOINT vanto_change"));
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            // ROLLBACK TO undoes the changes but leaves the savepoint standing, so RELEASE must
            // follow to remove it.
            m_conn.exec(QStringLiteral("ROLLBACK TO vanto_change; RELEASE vanto_change"));
        } catch (const SqliteError &) {
            // Nothing more can be done in a destructor; the engine has already
            // ended a failed transaction in most cases.
        }
    }
}

void Transaction::commit()
{
    // If this throws, m_done stays false and the destructor rolls back. Inside an outer
    // transaction the release only merges the changes into it, so an outer rollback still undoes
    // them.
    m_conn.exec(QStringLiteral("RELEASE vanto_change"));
    m_done = true;
}

} // namespace vanto
