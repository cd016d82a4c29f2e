/*
 * Builds the archive name: group 12 on 5 March gives Grp_12_5.zip.
 */
#include "ArchiveName.h"

namespace vanto {

QString archiveFileName(int groupId, const QDate &today)
{
    return QStringLiteral("Grp_%1_%2.zip").arg(groupId).arg(today.day());
}

} // namespace vanto
