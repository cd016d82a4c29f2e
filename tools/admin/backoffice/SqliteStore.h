#pragma once

#include "AnalysisStore.h"
#include "database/Sqlite.h"

#include <memory>
#include <vector>

namespace vanto::admin {

// The embedded analysis store: one SQLite file, made when missing.
class SqliteStore : public AnalysisStore
{
public:
    explicit SqliteStore(const QString &path);
    Outcome putHousehold(const HouseholdData &household) override;
    QList<int> households() override;
    QList<Arrival> arrivals() override;
    QList<StoreRow> readTable(const StoreTable &table, int household) override;
    using AnalysisStore::readTable;
    void forEachRow(const StoreTable &table, int household,
                    const std::function<void(const StoreRow &)> &row) override;
    void forEachRowIn(const StoreTable &table, int first, int last,
                      const std::function<void(const StoreRow &)> &row) override;

    Connection &connection() { return m_db; }

private:
    // Per store table, made on first use and kept: a collect writes every
    // table of every household, so preparing them once saves most of the
    // statement work.
    struct TableStatements
    {
        std::unique_ptr<Statement> remove;
        std::unique_ptr<Statement> insert;
    };
    TableStatements &statements(qsizetype table);
    Outcome put(const HouseholdData &household);
    void recordArrival(const HouseholdData &household);

    Connection m_db;
    std::vector<TableStatements> m_statements;
};

// The store's tables as SQLite DDL; the first statement makes the list of
// loaded households.
QString sqliteStoreSchema();

} // namespace vanto::admin
