#pragma once

#include "ArchivePasswords.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vanto::admin {

// Makes, for each household of a survey file, the archive its program would
// send: DIR/Grp_<group>_<day of month>.zip holding a copy of the survey file
// with only that household's rows (and the catalogue), sealed with that
// household's password. Returns the archives. Throws AdminError.
QStringList packHouseholds(const QString &surveyFile, const QString &outDir,
                           const ArchivePasswords &passwords, const QDate &day);

// The archive name the household program gives a sending on that day.
QString archiveName(int groupId, const QDate &day);

// Copies a survey file keeping only one household's rows; free pages are
// wiped so no other household's data is left in the copy.
void copyHousehold(const QString &surveyFile, int groupId, const QString &target);

// Gives the one household of a survey file another Group_ID, in every table
// that names it (for synthetic households).
void renumberHousehold(const QString &surveyFile, int newGroupId);

} // namespace vanto::admin
