#pragma once

#include "SendingOrder.h"
#include "StoreTables.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vanto::admin {

// A survey file below this size has its rows kept in memory once read (about
// ten times the file's size as canonical texts); a larger one keeps only its
// bytes, and its rows are read again, table by table, as they are stored.
constexpr qsizetype RowsInMemoryBelow = qsizetype(4) << 20;

// One household's rows from its survey file, checked, ready for a store.
struct HouseholdData
{
    int groupId = 0;
    QString archiveName;
    // In storeTables() order, Household_ID first, each in sortRows() order;
    // empty lists when the rows are read from image instead.
    QList<QList<StoreRow>> tables;
    QByteArray image;           // the file's bytes when its rows were not kept
    QList<qsizetype> tableRows; // rows per table
    QString fingerprint;        // of every row: equal contents, equal text
    Sending sending;            // how recent it is; the day is the archive's
    // When the archive arrived (its file's time) and the survey days
    // (YYYY-MM-DD) some member had finalized complete in it.
    QDateTime received;
    QStringList finalizedDays;
    qsizetype rowCount() const;
    // Hands each row of a table to `row`, from memory or read from the file's
    // bytes. Throws ArchiveRejected (never for a file that was read whole).
    void forEachRow(qsizetype table, const std::function<void(const StoreRow &)> &row) const;
};

// Reads the one household of a survey file, opened read-only, after checking
// it: the file is intact, has the schema the tool expects and holds exactly one
// household. Throws ArchiveRejected with the reason otherwise.
HouseholdData readHousehold(const QString &databasePath);
// The same for a survey file's bytes, read in memory; the rows are kept only
// for a file below RowsInMemoryBelow.
HouseholdData readHouseholdImage(QByteArray image);

} // namespace vanto::admin
