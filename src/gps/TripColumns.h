#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

namespace vanto {

class Recordset;

// The trips list's columns over the rows of sqlGPS_Trips: the headings and
// the order the list shows, read-only.
class TripColumns : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TripColumns(Recordset &rows, QObject *parent = nullptr);

    static const QStringList &headings();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void mapFields();
    Recordset &m_rows;
    QVector<int> m_fields; // source column of each shown column, -1 none
};

} // namespace vanto
