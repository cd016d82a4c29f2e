#pragma once

#include "StoreTables.h"

#include <QList>
#include <QString>

namespace vanto::admin {

// One household's rows from its survey file, ready for a store.
struct HouseholdData
{
    int groupId = 0;
    QString archiveName;
    QList<QList<StoreRow>> tables; // in storeTables() order, Household_ID first
    QString fingerprint;           // of every row: equal contents, equal text
    qsizetype rowCount() const;
};

// Reads the one household of a survey file, opened read-only, after checking
// it: the file is intact, has the schema the tool expects and holds exactly one
// household. Throws ArchiveRejected with the reason otherwise.
HouseholdData readHousehold(const QString &databasePath);
// The same for a survey file's bytes, read in memory.
HouseholdData readHouseholdImage(const QByteArray &image);

} // namespace vanto::admin
