#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vanto {

// Whether a day can be finalized at `now`: any earlier day, and today once
// it is past 12:00 (the morning, 12:00 included, still belongs to planning).
bool dayCanBeFinalized(const QDate &day, const QDateTime &now);

// Whether a day waits to be finalized: it can be, and its Finalize_Status
// ("" not begun, "I" begun, "F" finalized) is not "F".
bool dayIsWaiting(const QDate &day, const QString &status, const QDateTime &now);

} // namespace vanto
