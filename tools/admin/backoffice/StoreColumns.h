#pragma once

#include "StoreTables.h"

#include <QHash>
#include <QVariant>

namespace vanto::admin {

// A store table's column index by name, looked up once per name: the audit
// and the report ask rows for their columns by name many thousand times.
struct StoreColumns
{
    const StoreTable &table;
    mutable QHash<const char *, int> known;
    explicit StoreColumns(const QString &name) : table(storeTable(name)) {}
    int operator()(const char *column) const
    {
        const auto it = known.constFind(column);
        if (it != known.cend())
            return it.value();
        const int index = columnIndex(table, QLatin1String(column));
        known.insert(column, index);
        return index;
    }
};

// A stored whole number, or fallback for Null and text that is none.
inline int storedInt(const QVariant &v, int fallback = 0)
{
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : fallback;
}

} // namespace vanto::admin
