#pragma once

#include "HouseholdData.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vanto::admin {

// One archive as it reached the survey office.
struct Arrival
{
    int household = 0;
    QString archive;       // its file name
    QString received;      // its file's time, "YYYY-MM-DD HH:MM:SS" local time
    QStringList finalized; // survey days (YYYY-MM-DD) finalized in it, in order
    bool operator==(const Arrival &) const = default;
};

// Where the collected households go: one SQLite file or a PostgreSQL
// database, with the same tables and the same canonical values.
class AnalysisStore
{
public:
    enum class Outcome
    {
        Loaded,    // a new household
        Replaced,  // a household sent again: its earlier rows are gone
        Unchanged, // the same contents as stored: nothing was written
        Older      // an older sending than the one stored: nothing was written
    };

    virtual ~AnalysisStore() = default;

    // Stores the household's rows in place of any earlier ones, in one
    // transaction, unless the stored sending is newer (isOlderSending); an
    // archive's arrival (a household with an archive name) is recorded
    // either way. Throws ArchiveRejected when
    // the store refuses a value of the household's (nothing of it is then stored) and AdminError
    // when the store itself fails.
    virtual Outcome putHousehold(const HouseholdData &household) = 0;
    // Every archive a putHousehold was given (also those stored already or
    // older than the stored sending) is remembered once, by household and
    // name, in the same transaction. These are they, by household, then by
    // time received, then by name.
    virtual QList<Arrival> arrivals() = 0;
    // The households in the store, in id order.
    virtual QList<int> households() = 0;
    // One household's rows of a store table, Household_ID first, in sortRows()
    // order. Readers go household by household so that memory stays bounded.
    virtual QList<StoreRow> readTable(const StoreTable &table, int household) = 0;
    // Every row of a store table, household by household.
    QList<StoreRow> readTable(const StoreTable &table);
    // Hands one household's rows of a store table to `row` as they are read,
    // so that a household's rows are never all in memory: Household_ID first,
    // ordered by every column in turn, Null first, numbers as numbers and
    // texts by their characters' code points (the same in both stores).
    virtual void forEachRow(const StoreTable &table, int household,
                            const std::function<void(const StoreRow &)> &row) = 0;
    // The rows of the households first to last (by id) of a store table in
    // one query, household by household, Household_ID first; within a
    // household in no particular order.
    virtual void forEachRowIn(const StoreTable &table, int first, int last,
                              const std::function<void(const StoreRow &)> &row) = 0;
};

// "sqlite:PATH" or a PostgreSQL URL ("postgresql://..." / "postgres://...").
// A plain path counts as a SQLite file. Throws AdminError for other schemes
// and when the store cannot be opened; messages never show a password.
std::unique_ptr<AnalysisStore> openStore(const QString &url);

// The URL with any password replaced by "***", for messages.
QString maskedStoreUrl(const QString &url);

bool isPostgresUrl(const QString &url);

} // namespace vanto::admin

namespace vanto::admin {
// The arrival a household read from an archive stands for.
Arrival arrivalOf(const HouseholdData &household);
} // namespace vanto::admin
