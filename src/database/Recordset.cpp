/*
 * A cursor with an edit buffer over the rows of a RecordStore, which Qt views can also use as a
 * table model. setValue() and addNew() work on the buffer alone; update(), or a move to another
 * row, hands it to the store to be written. Clones share the store but have their own position and
 * buffer, and the store's signals keep them in step. The position runs from -1, before the first
 * row, to the row count, past the last.
 */
#include "Recordset.h"

#include "FindCriterion.h"

#include <QRegularExpression>

namespace vanto {

Recordset::Recordset(Connection &conn, const QString &name, const QString &source, QObject *parent)
    : QAbstractTableModel(parent), m_conn(conn), m_store(std::make_shared<RecordStore>(conn)),
      m_name(name), m_source(source)
{
    connectStore();
}

// Used by clone(): the store is shared and stays alive as long as one of its sets does.
Recordset::Recordset(std::shared_ptr<RecordStore> store, Connection &conn, const QString &name,
                     const QString &source)
    : m_conn(conn), m_store(std::move(store)), m_name(name), m_source(source)
{
    connectStore();
}

Recordset::~Recordset() = default;

// Passing this as the context makes Qt drop the connections when the set is destroyed, so a clone
// may go while the store lives on.
void Recordset::connectStore()
{
    RecordStore *s = m_store.get();
    // Any set that shares the store can cause this. A pending edit is dropped in all of them, as
    // the row it was based on is about to go.
    connect(s, &RecordStore::aboutToReset, this, [this] {
        beginResetModel();
        m_mode = EditMode::None;
        m_buffer.clear();
    });
    // The reset is finished before the cursor moves, so that whoever hears currentRowChanged finds
    // the new rows in place.
    connect(s, &RecordStore::wasReset, this, [this] {
        endResetModel();
        setPos(m_store->rowCount() > 0 ? 0 : -1);
    });
    connect(s, &RecordStore::rowAppended, this, [this](int row) {
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
        // A set standing at its end stays there.
        if (m_pos == row)
            m_pos = row + 1;
    });
    connect(s, &RecordStore::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

QString Recordset::sourceSql() const
{
    // A single word is taken as a table name: "Groups" is read as "SELECT * FROM Groups". Anything
    // else is passed on as SQL.
    static const QRegularExpression bareName(QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_]*\\s*$"));
    if (bareName.match(m_source).hasMatch())
        return QStringLiteral("SELECT * FROM ") + m_source.trimmed();
    return m_source;
}

void Recordset::open()
{
    if (isOpen())
        throw RecordsetError(QStringLiteral("The result set %1 is already open.").arg(m_name));
    m_store->load(sourceSql());
}

void Recordset::close()
{
    m_mode = EditMode::None;
    m_buffer.clear();
    // The store is shared, so this empties the clones too.
    m_store->clear();
    m_pos = -1;
}

// Reads the source afresh: pending edits are lost and the cursor goes to the first row, in this
// set and its clones. resync() keeps both and refreshes only the rows already held.
void Recordset::requery()
{
    requireOpen();
    m_store->load(sourceSql());
}

void Recordset::resync()
{
    requireOpen();
    m_store->refreshRows();
}

// An empty set is at its end and at its start at once, so a loop that runs until isEOF() does not
// enter it.
bool Recordset::isEOF() const
{
    return !isOpen() || m_store->rowCount() == 0 || m_pos >= m_store->rowCount();
}

bool Recordset::isBOF() const
{
    return !isOpen() || m_store->rowCount() == 0 || m_pos < 0;
}

int Recordset::recordCount() const
{
    return isOpen() ? m_store->rowCount() : 0;
}

void Recordset::setPos(int pos)
{
    if (pos == m_pos)
        return;
    m_pos = pos;
    emit currentRowChanged(pos);
}

// Must come before the cursor moves, because update() writes the buffer to the row at m_pos. If
// storing fails, the exception stops the move and the edit stays pending.
void Recordset::storePending()
{
    if (m_mode != EditMode::None)
        update();
}

void Recordset::moveFirst()
{
    requireOpen();
    storePending();
    setPos(m_store->rowCount() > 0 ? 0 : -1);
}

// Stepping off the last row is allowed, stepping on from there is not: with three rows the cursor
// may go from 2 to 3, and the next call throws.
void Recordset::moveNext()
{
    requireOpen();
    if (isEOF())
        throw RecordsetError(QStringLiteral("The result set %1 is at its end.").arg(m_name));
    storePending();
    setPos(m_pos + 1);
}

void Recordset::movePrevious()
{
    requireOpen();
    if (isBOF())
        throw RecordsetError(QStringLiteral("The result set %1 is at its start.").arg(m_name));
    storePending();
    setPos(m_pos - 1);
}

void Recordset::moveLast()
{
    requireOpen();
    storePending();
    setPos(m_store->rowCount() - 1);
}

bool Recordset::find(const QString &criterion)
{
    requireOpen();
    const auto c = FindCriterion::parse(criterion);
    if (!c)
        throw RecordsetError(
            QStringLiteral("\"%1\" is not a search this program makes.").arg(criterion));
    // The criterion and its column are checked before anything is stored or moved, so a bad search
    // leaves the pending edit alone.
    const int col = column(c->column);
    storePending();
    const int n = m_store->rowCount();
    // The current row is tested too. To find the next match a caller must call moveNext() first,
    // or it gets the same row again.
    for (int i = qMax(m_pos, 0); i < n; ++i) {
        if (c->matches(m_store->row(i).values[col])) {
            setPos(i);
            return true;
        }
    }
    // With no match the set is left at its end, so isEOF() tells the outcome as well as the result
    // does.
    setPos(n);
    return false;
}

int Recordset::fieldCount() const
{
    return int(m_store->columns().size());
}

QString Recordset::fieldName(int index) const
{
    // An index out of range gives an empty name, not an error.
    return m_store->columns().value(index).name;
}

int Recordset::fieldIndex(const QString &name) const
{
    return m_store->columnIndex(name);
}

int Recordset::column(const QString &name) const
{
    requireOpen();
    const int i = m_store->columnIndex(name);
    if (i < 0)
        throw RecordsetError(
            QStringLiteral("The result set %1 has no column %2.").arg(m_name, name));
    return i;
}

void Recordset::requireOpen() const
{
    if (!isOpen())
        throw RecordsetError(QStringLiteral("The result set %1 is not open.").arg(m_name));
}

void Recordset::requireCurrent() const
{
    requireOpen();
    // A row being added exists only in the buffer, so it counts as current even when the set is
    // empty.
    if (m_mode == EditMode::Add)
        return;
    if (isBOF() || isEOF())
        throw RecordsetError(QStringLiteral("The result set %1 has no current row.").arg(m_name));
}

QVariant Recordset::value(const QString &name) const
{
    return value(column(name));
}

QVariant Recordset::value(int index) const
{
    requireCurrent();
    if (index < 0 || index >= fieldCount())
        throw RecordsetError(
            QStringLiteral("The result set %1 has no column %2.").arg(m_name).arg(index));
    // While an edit is pending its own values are returned, saved or not; data() shows views the
    // stored ones until update().
    if (m_mode != EditMode::None)
        return m_buffer[index];
    return m_store->row(m_pos).values[index];
}

void Recordset::setValue(const QString &name, const QVariant &v)
{
    setValue(column(name), v);
}

void Recordset::setValue(int index, const QVariant &v)
{
    requireCurrent();
    if (m_readOnly)
        throw RecordsetError(QStringLiteral("The result set %1 is read-only.").arg(m_name));
    if (index < 0 || index >= fieldCount())
        throw RecordsetError(
            QStringLiteral("The result set %1 has no column %2.").arg(m_name).arg(index));
    // The first change copies the whole row, so the columns left alone equal the stored ones and
    // updateRow() passes over them.
    if (m_mode == EditMode::None) {
        m_buffer = m_store->row(m_pos).values;
        m_mode = EditMode::Edit;
    }
    m_buffer[index] = v;
}

void Recordset::addNew()
{
    requireOpen();
    if (m_readOnly)
        throw RecordsetError(QStringLiteral("The result set %1 is read-only.").arg(m_name));
    // Comes before the position is noted, since storing an earlier new row moves the cursor onto
    // it.
    storePending();
    m_posBeforeAdd = m_pos;
    // All Null, which insertRow() takes as "not given": columns never set get the table's
    // defaults.
    m_buffer = QVector<QVariant>(fieldCount());
    m_mode = EditMode::Add;
}

void Recordset::update()
{
    requireOpen();
    if (m_mode == EditMode::Add) {
        // Clear the edit state first: the store's append signal moves cursors.
        const QVector<QVariant> values = m_buffer;
        m_mode = EditMode::None;
        m_buffer.clear();
        try {
            const int row = m_store->insertRow(values);
            setPos(row);
        } catch (...) {
            // The values are put back so the caller can correct them and try again, or call
            // cancelUpdate().
            m_mode = EditMode::Add;
            m_buffer = values;
            throw;
        }
    } else if (m_mode == EditMode::Edit) {
        // If this throws, the two lines after it are skipped and the edit stays pending, as it
        // does for a new row.
        m_store->updateRow(m_pos, m_buffer);
        m_mode = EditMode::None;
        m_buffer.clear();
    }
}

void Recordset::cancelUpdate()
{
    if (m_mode == EditMode::Add)
        m_pos = m_posBeforeAdd;
    m_mode = EditMode::None;
    m_buffer.clear();
}

std::unique_ptr<Recordset> Recordset::clone()
{
    requireOpen();
    std::unique_ptr<Recordset> c(new Recordset(m_store, m_conn, m_name, m_source));
    c->m_readOnly = m_readOnly;
    // Set directly, without a signal. The clone starts at the first row wherever this set stands,
    // and does not see its pending edit.
    c->m_pos = m_store->rowCount() > 0 ? 0 : -1;
    return c;
}

Recordset::Bookmark Recordset::bookmark() const
{
    requireCurrent();
    // A plain row index. Rows are only ever appended between loads, so it keeps pointing to the
    // same row until the store is loaded again or cleared.
    return m_pos;
}

void Recordset::setBookmark(Bookmark b)
{
    requireOpen();
    if (b < 0 || b >= m_store->rowCount())
        throw RecordsetError(QStringLiteral("The bookmark does not point into %1.").arg(m_name));
    storePending();
    setPos(b);
}

int Recordset::rowCount(const QModelIndex &parent) const
{
    // The model is a flat table: rows have no children, and Qt asks about them with a valid
    // parent.
    return parent.isValid() ? 0 : recordCount();
}

int Recordset::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : fieldCount();
}

QVariant Recordset::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= recordCount() || index.column() >= fieldCount())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return m_store->row(index.row()).values[index.column()];
}

bool Recordset::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // An edit pending on another row is stored first; once the cursor moved, it would be written
    // to this row instead. The cell's own value is then stored at once, without waiting for the
    // cursor to leave.
    storePending();
    setPos(index.row());
    setValue(index.column(), value);
    update();
    return true;
}

QVariant Recordset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return fieldName(section);
    // Row headings count from 1, positions from 0.
    return section + 1;
}

Qt::ItemFlags Recordset::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Expressions and columns of joined tables stay read-only, as the store could not write them
    // back.
    if (!m_readOnly && m_store->isWritable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace vanto
