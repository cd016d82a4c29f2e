/*
 * Presents the recordset's rows as a table with a fixed set of columns. Row numbers pass through
 * unchanged, while m_fields translates each shown column into a position in the source. That map
 * is built at construction and again on each reset of the source, whose signals are forwarded so
 * that views follow it.
 */
#include "TripColumns.h"

#include "database/Recordset.h"
#include "util/ShownTimes.h"

#include <QCoreApplication>
#include <QDateTime>

#include <iterator>

namespace vanto {

namespace {

// The grid's column headings, in the program's language when shown.
const char *const Headings[] = {QT_TRANSLATE_NOOP("TripColumns", "Household"),
                                QT_TRANSLATE_NOOP("TripColumns", "Vehicle"),
                                QT_TRANSLATE_NOOP("TripColumns", "Trip"),
                                QT_TRANSLATE_NOOP("TripColumns", "Start time"),
                                QT_TRANSLATE_NOOP("TripColumns", "End time"),
                                QT_TRANSLATE_NOOP("TripColumns", "Trace"),
                                QT_TRANSLATE_NOOP("TripColumns", "Start longitude"),
                                QT_TRANSLATE_NOOP("TripColumns", "End longitude"),
                                QT_TRANSLATE_NOOP("TripColumns", "Start latitude"),
                                QT_TRANSLATE_NOOP("TripColumns", "End latitude"),
                                QT_TRANSLATE_NOOP("TripColumns", "Start speed"),
                                QT_TRANSLATE_NOOP("TripColumns", "End speed"),
                                QT_TRANSLATE_NOOP("TripColumns", "Make"),
                                QT_TRANSLATE_NOOP("TripColumns", "Model"),
                                QT_TRANSLATE_NOOP("TripColumns", "Year")};

// Runs parallel to Headings: entry n here supplies the values under heading n, so a column must be
// added, removed or moved in both arrays.
const char *const Fields[] = {"Group_ID",  "Vehicle_ID", "Trip_ID",         "Start_Time",
                              "End_Time",  "Trace_ID",   "Start_Lon",       "End_Lon",
                              "Start_Lat", "End_Lat",    "Start_Speed",     "End_Speed",
                              "make",      "model",      "Manufacture_Year"};

} // namespace

// rows is held by reference and must outlive the use of this model.
TripColumns::TripColumns(Recordset &rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
    mapFields();
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, &TripColumns::beginResetModel);
    // The source may have other fields after a reset, so the map is rebuilt before endResetModel
    // lets views read again.
    connect(&rows, &QAbstractItemModel::modelReset, this, [this] {
        mapFields();
        endResetModel();
    });
    // The changed range is in source columns, which need not match the shown ones, so the whole
    // table is reported as changed.
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); });
}

const QStringList &TripColumns::headings()
{
    // Built once and left untranslated; headerData translates at each call, so it follows the
    // current language.
    static const QStringList h = [] {
        QStringList l;
        for (const char *text : Headings)
            l << QString::fromLatin1(text);
        return l;
    }();
    return h;
}

void TripColumns::mapFields()
{
    m_fields.clear();
    // A closed recordset still gets one entry per field, all -1, so the column count stays the
    // same while rowCount gives 0.
    for (const char *f : Fields)
        m_fields.append(m_rows.isOpen() ? m_rows.fieldIndex(QLatin1String(f)) : -1);
}

int TripColumns::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows.isOpen() ? 0 : m_rows.recordCount();
}

int TripColumns::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant TripColumns::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // A column outside the map gets -1 too, and so shows empty like a field the source lacks.
    const int field = m_fields.value(index.column(), -1);
    if (field < 0)
        return QVariant();
    const QVariant v = m_rows.data(m_rows.index(index.row(), field), role);
    // Only the display role gets the formatted time; the edit role hands out the source's own
    // value.
    if (role == Qt::DisplayRole && v.typeId() == QMetaType::QDateTime)
        return shownDateTime(v.toDateTime());
    return v;
}

QVariant TripColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return section >= 0 && section < int(std::size(Headings))
                   ? QVariant(QCoreApplication::translate("TripColumns", Headings[section]))
                   : QVariant(QString());
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vanto
