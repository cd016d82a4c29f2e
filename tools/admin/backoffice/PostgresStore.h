#pragma once

#include "AnalysisStore.h"

#include <memory>

namespace vanto::admin {

// The analysis store in a PostgreSQL database: the same tables with lower-case
// names (so analysts can write them unquoted), bulk rows through COPY.
class PostgresStore : public AnalysisStore
{
public:
    explicit PostgresStore(const QString &url);
    ~PostgresStore() override;
    Outcome putHousehold(const HouseholdData &household) override;
    QList<int> households() override;
    QList<Arrival> arrivals() override;
    QList<StoreRow> readTable(const StoreTable &table, int household) override;
    using AnalysisStore::readTable;
    void forEachRow(const StoreTable &table, int household,
                    const std::function<void(const StoreRow &)> &row) override;
    void forEachRowIn(const StoreTable &table, int first, int last,
                      const std::function<void(const StoreRow &)> &row) override;

private:
    // The table's rows as read back, selected with the WHERE and ORDER BY
    // text rest (numbers only), through a cursor.
    void forEachCursorRow(const StoreTable &table, const QString &rest,
                          const std::function<void(const StoreRow &)> &row);
    struct Session;
    std::unique_ptr<Session> m_session;
    QString m_maskedUrl;
};

// The store's tables as PostgreSQL DDL.
QString postgresStoreSchema();

} // namespace vanto::admin
