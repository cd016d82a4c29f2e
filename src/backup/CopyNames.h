#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace vanto {

// One copy of the survey file and when it was taken.
struct SurveyCopy
{
    QString path;
    QDateTime taken;
};

// The folder of copies beside the survey file: <folder>/backups.
QString CopiesFolder(const QString &surveyPath);

// A copy's file name, read by people as well: vanto-2026-12-15_10-40-32.mdb
// for vanto.mdb, local time to the second.
QString CopyFileName(const QString &surveyPath, const QDateTime &taken);

// When a copy of that name was taken; invalid for any other file name.
QDateTime CopyTakenFromName(const QString &surveyPath, const QString &fileName);

// The copies in the folder of copies, newest first; other files are left
// out.
QList<SurveyCopy> ListCopies(const QString &surveyPath);

// Where a damaged survey file is kept for the staff, beside the survey file:
// vanto-damaged-2026-12-15_10-40-32.mdb.
QString DamagedFileName(const QString &surveyPath, const QDateTime &when);

} // namespace vanto
