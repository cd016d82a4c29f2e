#pragma once

#include <QDate>
#include <QString>

namespace vanto {

// "Grp_" + group + "_" + day of the month + ".zip": one archive name per
// household and day, so a second send on the same day replaces the first.
QString archiveFileName(int groupId, const QDate &today);

} // namespace vanto
