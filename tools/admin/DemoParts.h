#pragma once

#include "database/Sqlite.h"

#include <QDateTime>

// The demo households that have data beyond their login row.
namespace vanto::admin {

// Interview finished just now; the survey week starts next Monday.
void writePlanningHousehold(Connection &db, int groupId, const QDateTime &now);

// In its survey week: days before yesterday finalized, yesterday and today
// still planned.
void writeMidWeekHousehold(Connection &db, int groupId, const QDateTime &now);

} // namespace vanto::admin
