#pragma once

#include "RecordStore.h"

#include <QAbstractTableModel>
#include <memory>
#include <stdexcept>

namespace vanto {

// A misuse of a result set (no current row, unknown column, not open).
class RecordsetError : public std::runtime_error
{
public:
    explicit RecordsetError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A cached, editable, scrollable set of rows with a current row: what the
// program's named commands and ad-hoc queries return. It also serves as a
// table model, so grids show and edit its rows.
//
// Setting a value on the current row starts an edit that update() stores and
// cancelUpdate() discards; moving to another row stores a pending edit first.
class Recordset : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class EditMode
    {
        None,
        Edit,
        Add
    };
    using Bookmark = int;

    Recordset(Connection &conn, const QString &name, const QString &source,
              QObject *parent = nullptr);
    ~Recordset() override;

    QString name() const { return m_name; }
    QString source() const { return m_source; }
    // The source is a table name or an SQL text; takes effect on the next open.
    void setSource(const QString &source) { m_source = source; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    bool isOpen() const { return m_store->isLoaded(); }
    void open();
    void close();
    void requery();
    // Reads the stored values of the cached rows again.
    void resync();

    bool isEOF() const;
    bool isBOF() const;
    int recordCount() const;
    // Index of the current row, -1 at the start, recordCount() at the end.
    int position() const { return m_pos; }
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Searches forward from the current row for "column = value"; the match
    // becomes the current row, or the set stands at its end.
    bool find(const QString &criterion);

    int fieldCount() const;
    QString fieldName(int index) const;
    // -1 when there is no such column; names compare without regard to case.
    int fieldIndex(const QString &name) const;
    QVariant value(const QString &column) const;
    QVariant value(int index) const;
    void setValue(const QString &column, const QVariant &value);
    void setValue(int index, const QVariant &value);

    void addNew();
    void update();
    void cancelUpdate();
    EditMode editMode() const { return m_mode; }

    // A second cursor over the same rows; rows added in it are stored and
    // appear in this set too.
    std::unique_ptr<Recordset> clone();

    Bookmark bookmark() const;
    void setBookmark(Bookmark b);

    // The model.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentRowChanged(int position);

private:
    Recordset(std::shared_ptr<RecordStore> store, Connection &conn, const QString &name,
              const QString &source);
    void connectStore();
    QString sourceSql() const;
    int column(const QString &name) const;
    void requireCurrent() const;
    void requireOpen() const;
    void setPos(int pos);
    void storePending();

    Connection &m_conn;
    std::shared_ptr<RecordStore> m_store;
    QString m_name;
    QString m_source;
    bool m_readOnly = false;
    int m_pos = -1;
    EditMode m_mode = EditMode::None;
    QVector<QVariant> m_buffer;
    int m_posBeforeAdd = -1;
};

} // namespace vanto
