#pragma once

#include "Sqlite.h"

#include <QObject>
#include <QVector>

namespace vanto {

struct ColumnInfo
{
    QString name;   // as the query names it
    QString table;  // table the value comes from; "" for expressions
    QString origin; // the column's name in that table
    ColumnKind kind = ColumnKind::Plain;
};

// The cached rows of one result set, shared by the set and its clones.
// It reads its whole source at once and writes single rows back to the one
// table the rows come from, addressed by rowid where the query allows, else
// by their original values.
class RecordStore : public QObject
{
    Q_OBJECT
public:
    struct Row
    {
        QVector<QVariant> values; // typed by column kind
        QVector<QVariant> stored; // as stored, for addressing rows without a rowid
        qint64 rowid = -1;
    };

    explicit RecordStore(Connection &conn);

    void load(const QString &sql);
    void clear();
    bool isLoaded() const { return m_loaded; }

    const QVector<ColumnInfo> &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;
    int rowCount() const { return int(m_rows.size()); }
    const Row &row(int i) const { return m_rows[i]; }
    // Whether column i can be written: it comes from the set's base table.
    bool isWritable(int column) const;
    QString baseTable() const { return m_baseTable; }

    // Stores a new row; values holds one entry per column (Null = not given).
    int insertRow(const QVector<QVariant> &values);
    // Writes the columns whose values differ from the cached ones.
    void updateRow(int index, const QVector<QVariant> &values);
    void refreshRows();

signals:
    void aboutToReset();
    void wasReset();
    void rowAppended(int index);
    void rowChanged(int index);

private:
    QVariant normalised(const QVariant &v, int column) const;
    void readBack(int index);

    Connection &m_conn;
    bool m_loaded = false;
    QVector<ColumnInfo> m_columns;
    QVector<Row> m_rows;
    QString m_baseTable;
};

} // namespace vanto
