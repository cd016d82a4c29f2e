#pragma once

#include "SqlValue.h"

#include <QString>
#include <QVariant>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vanto {

// An error of the database engine, with its result code and message.
class SqliteError : public std::runtime_error
{
public:
    SqliteError(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return QString::fromStdString(what()); }

private:
    int m_code;
};

// One open SQLite database. Never creates a missing file unless asked to.
class Connection
{
public:
    enum class Mode
    {
        OpenExisting,
        Create,
        ReadOnly
    };

    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void open(const QString &path, Mode mode = Mode::OpenExisting);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }
    QString path() const { return m_path; }

    // Runs one or more statements without results.
    void exec(const QString &sql);
    qint64 lastInsertRowId() const;
    int changes() const;
    bool hasTable(const QString &name);

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// A prepared statement; finalised when it goes out of scope.
class Statement
{
public:
    Statement(Connection &conn, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds by 1-based position; dates, times and Booleans in their stored form.
    Statement &bind(int index, const QVariant &value);
    Statement &bind(const QString &name, const QVariant &value);

    // Advances to the next row; false when there is none left.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QString columnTable(int i) const;  // table the column comes from, "" for expressions
    QString columnOrigin(int i) const; // its name in that table
    QString columnDeclType(int i) const;
    // The raw stored value (integer, real, text, blob or Null).
    QVariant raw(int i) const;
    // The value converted by the column's declared type.
    QVariant value(int i) const;
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    Connection &m_conn;
    sqlite3_stmt *m_stmt = nullptr;
};

// One change of several rows: rolls back unless committed. Transactions
// nest (a savepoint each), so a rule that writes in a transaction of its own
// can run inside a caller's larger one; only the outermost commit reaches the
// file.
class Transaction
{
public:
    explicit Transaction(Connection &conn);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    bool isCommitted() const { return m_done; }

private:
    Connection &m_conn;
    bool m_done = false;
};

} // namespace vanto
