/*
 * Decides from SQLite's catalogue whether a survey file defines the tables of storeTables() as the
 * program does. The program's own schema is built once in memory and kept by folded table name.
 * compareSchema walks the file's catalogue, refuses foreign objects on those tables, then compares
 * the text of each table definition. tableDifference runs when two texts differ, to word a refusal
 * that is already certain. defendAgainstFile has to run on the connection before the file is read,
 * since its limits bind only what comes after them.
 */
#include "SurveySchemaCheck.h"

#include "StoreTables.h"
#include "admin/SurveyFile.h"
#include "database/Sqlite.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

namespace vanto::admin {

namespace {

struct Column
{
    QString name;
    QString type;
    int hidden = 0; // 2 and 3: generated
    bool notNull = false;
    QVariant defaultValue;
    int primaryKey = 0; // its place in the primary key, 0 when not in it
};

// One table as the program defines it.
struct TableDefinition
{
    // The CREATE TABLE text as SQLite stores it; compareSchema tests it for exact equality.
    QString sql;
    QList<Column> columns;
    // Texts of whatever else the schema hangs on the table. The index's name is part of its text,
    // so a renamed index does not match.
    QSet<QString> indexSql;
};

// SQLite folds the case of ASCII letters alone: a Kelvin sign is no K to it,
// and a table so named is another table.
QString key(const QString &name)
{
    QString k = name;
    // "K" (0x4B) becomes "k" (0x6B), while U+212A stays as it is; QString::toLower() would turn
    // both into "k".
    for (QChar &c : k)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return k;
}

QList<Column> columnsOf(Connection &db, const QString &table)
{
    QList<Column> columns;
    // table_xinfo also lists generated columns, which table_info leaves out. NOTNULL is a keyword
    // of SQLite, hence the quotes.
    Statement info(db, QStringLiteral("SELECT name, type, hidden, \"notnull\", dflt_value, pk "
                                      "FROM pragma_table_xinfo(?)"));
    info.bind(1, table);
    while (info.step())
        columns.append({info.raw(0).toString(), info.raw(1).toString(), info.raw(2).toInt(),
                        info.raw(3).toInt() != 0, info.raw(4), info.raw(5).toInt()});
    return columns;
}

// The program's definitions, from its own schema, by lower-case table name.
const QHash<QString, TableDefinition> &ownDefinitions()
{
    // Built on the first call and kept for the life of the process. If building throws, the next
    // call tries again.
    static const QHash<QString, TableDefinition> definitions = [] {
        Connection db;
        db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
        db.exec(schemaSql());
        QHash<QString, TableDefinition> out;
        for (const StoreTable &t : storeTables()) {
            TableDefinition d;
            // The automatic indexes of PRIMARY KEY and UNIQUE have a NULL text and are left out,
            // as compareSchema also lets them pass.
            Statement rows(db, QStringLiteral("SELECT type, sql FROM sqlite_schema "
                                              "WHERE tbl_name = ? AND sql IS NOT NULL"));
            rows.bind(1, t.name);
            while (rows.step()) {
                if (rows.raw(0).toString() == QLatin1String("table"))
                    d.sql = rows.raw(1).toString();
                else
                    d.indexSql.insert(rows.raw(1).toString());
            }
            d.columns = columnsOf(db, t.name);
            out.insert(key(t.name), d);
        }
        return out;
    }();
    return definitions;
}

// Why a table whose text differs from ours differs, in the staff's words.
QString tableDifference(Connection &db, const QString &table, const TableDefinition &own,
                        const QString &fileName, const QString &fileSql)
{
    // Tested first and from the text alone: asking for the columns of a virtual table would make
    // SQLite connect to its module.
    if (fileSql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        return QStringLiteral("unexpected schema (%1 is a virtual table)").arg(table);
    // The table was found by its folded name, so one that differs only in case ends here.
    if (fileName != table)
        return QStringLiteral("unexpected schema (table %1 is named %2)")
            .arg(table, fileName.left(40));
    {
        // table_xinfo has no field for either property, so they are asked for separately.
        Statement kind(db, QStringLiteral("SELECT wr, strict FROM pragma_table_list "
                                          "WHERE schema = 'main' AND name = ?"));
        kind.bind(1, table);
        if (kind.step()) {
            if (kind.raw(0).toInt() != 0)
                return QStringLiteral("unexpected schema (%1 is a WITHOUT ROWID table)").arg(table);
            if (kind.raw(1).toInt() != 0)
                return QStringLiteral("unexpected schema (%1 is a STRICT table)").arg(table);
        }
    }
    const QList<Column> file = columnsOf(db, table);
    // Matched by name, not by place: a different column order alone passes both loops and gets the
    // general message at the end.
    QHash<QString, Column> byName;
    for (const Column &c : file)
        byName.insert(key(c.name), c);
    for (const Column &c : own.columns) {
        const auto it = byName.constFind(key(c.name));
        if (it == byName.constEnd())
            return QStringLiteral("unexpected schema (%1 has no column %2)").arg(table, c.name);
        if (it->hidden == 2 || it->hidden == 3)
            return QStringLiteral("unexpected schema (%1.%2 is a generated column)")
                .arg(table, c.name);
        if (it->type.compare(c.type, Qt::CaseInsensitive) != 0)
            return QStringLiteral("unexpected schema (%1.%2 is declared %3, not %4)")
                .arg(table, c.name, it->type.left(40), c.type);
        if (it->notNull != c.notNull)
            return QStringLiteral("unexpected schema (%1.%2 is %3)")
                .arg(table, c.name,
                     it->notNull ? QStringLiteral("NOT NULL") : QStringLiteral("not NOT NULL"));
        // The default is compared as the text of its expression, which is not evaluated; a null
        // means that none is declared.
        if (it->defaultValue != c.defaultValue)
            return QStringLiteral("unexpected schema (%1.%2 has a default of its own)")
                .arg(table, c.name);
        // The place counts: a key (a, b) gives a 1 and b 2, a key (b, a) the reverse, and that is
        // refused.
        if (it->primaryKey != c.primaryKey)
            return QStringLiteral("unexpected schema (%1 has a primary key of its own)").arg(table);
    }
    // The loop above finds what the file lacks; this one goes the other way and finds what it has
    // too much.
    QSet<QString> ours;
    for (const Column &c : own.columns)
        ours.insert(key(c.name));
    for (const Column &c : file)
        if (!ours.contains(key(c.name)))
            return QStringLiteral("unexpected schema (%1 has a column %2 of its own)")
                .arg(table, c.name.left(40));
    return QStringLiteral("unexpected schema (%1 has constraints or expressions of its own)")
        .arg(table);
}

} // namespace

void defendAgainstFile(Connection &db)
{
    sqlite3 *h = db.handle();
    sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_limit(h, SQLITE_LIMIT_LENGTH, HouseholdValueBytes);
    sqlite3_limit(h, SQLITE_LIMIT_SQL_LENGTH, HouseholdSqlBytes);
    sqlite3_limit(h, SQLITE_LIMIT_EXPR_DEPTH, HouseholdExpressionDepth);
    // No further database can be attached to this connection.
    sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, 0);
    db.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
}

SchemaCheck compareSchema(Connection &db)
{
    const QHash<QString, TableDefinition> &own = ownDefinitions();
    QHash<QString, std::pair<QString, QString>> fileTables; // lower-case name -> name, text
    // An index the program has and the file lacks is not reported; only what the file adds is.
    Statement rows(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema"));
    while (rows.step()) {
        const QString type = rows.raw(0).toString();
        const QString name = rows.raw(1).toString();
        const QString table = rows.raw(2).toString();
        const auto it = own.constFind(key(table));
        if (it == own.constEnd())
            continue; // a table the tool does not read
        const QVariant sql = rows.raw(3);
        if (type == QLatin1String("table")) {
            // Judged after the walk, because a missing table shows only once all rows are read.
            fileTables.insert(key(table), {name, sql.toString()});
        } else if (type == QLatin1String("index")) {
            // Indexes SQLite makes for the table's own keys have no text.
            if (!sql.isNull() && !it->indexSql.contains(sql.toString()))
                return {QStringLiteral("unexpected schema (index %1 on %2 is not the program's)")
                            .arg(name.left(40), table.left(40))};
        } else {
            // Triggers and views are refused whatever their text; indexSql is not consulted for
            // them.
            return {QStringLiteral("unexpected schema (%1 %2 on %3 is not the program's)")
                        .arg(type.left(10), name.left(40), table.left(40))};
        }
    }
    for (const StoreTable &t : storeTables()) {
        const auto file = fileTables.constFind(key(t.name));
        // Optional means it may be absent; when present it has to match like the others.
        if (file == fileTables.constEnd() && t.optional)
            continue;
        if (file == fileTables.constEnd())
            return {QStringLiteral("not a survey database (no table %1)").arg(t.name)};
        const TableDefinition &d = own[key(t.name)];
        // Even a difference in spacing counts, since the texts are compared as they stand.
        if (file->second != d.sql)
            return {tableDifference(db, t.name, d, file->first, file->second)};
    }
    return {};
}

} // namespace vanto::admin
