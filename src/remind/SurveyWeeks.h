#pragma once

#include "ReminderRules.h"

#include <QString>

namespace vanto::remind {

// The survey weeks of a survey file and their Finalize_Status rows, read
// without taking the file: it is opened read-only and never waited for, so
// a running copy of Vanto (which holds the file for its whole run) is
// neither blocked nor changed; the reader then learns only that it is in use.
struct SurveyWeeks
{
    enum class Status
    {
        Read,
        InUse,     // a copy of Vanto holds the file
        Unreadable // missing, not a survey file, damaged, or a change half done
    };
    Status status = Status::Unreadable;
    QList<HouseholdWeek> households;

    static SurveyWeeks read(const QString &surveyFile);
};

} // namespace vanto::remind
