#pragma once

#include <QString>

namespace vanto {

// What putting a copy in place of the survey file did.
struct RestoreResult
{
    bool ok = false;
    QString keptAs; // where the replaced file now lies; empty when there was none
    QString error;  // why nothing was changed, for the staff and the log
};

// Puts a whole copy in place of the survey file: the copy is checked first;
// the file there now (damaged, as a rule) is moved aside beside it under a
// dated name, with its rollback journal, which belongs to it and must never
// be played back onto the copy; the copy is copied (never moved, so it stays
// among the copies) under a temporary name and then renamed into place. On
// any failure the survey file is as it was.
RestoreResult RestoreFromCopy(const QString &copyPath, const QString &surveyPath);

} // namespace vanto
