#pragma once

#include "AnalysisStore.h"
#include "database/Sqlite.h"

namespace vanto::admin {

// The embedded analysis store: one SQLite file, made when missing.
class SqliteStore : public AnalysisStore
{
public:
    explicit SqliteStore(const QString &path);
    Outcome putHousehold(const HouseholdData &household) override;
    QList<int> households() override;
    QList<StoreRow> readTable(const StoreTable &table, int household) override;
    using AnalysisStore::readTable;

    Connection &connection() { return m_db; }

private:
    Connection m_db;
};

// The store's tables as SQLite DDL; the first statement makes the list of
// loaded households.
QString sqliteStoreSchema();

} // namespace vanto::admin
