#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vanto::admin {

struct MemberProgress
{
    int personId = 0;
    QString name;
    QList<QDate> finalizedDays; // status "F", in date order
    QList<QDate> begunDays;     // status "I": finalization begun, not finished
};

struct HouseholdProgress
{
    int groupId = 0;
    int userId = 0;
    bool interviewFinished = false;
    QDate surveyWeek; // Schedule_Begin; null before the interview is finished
    QList<MemberProgress> members;
};

// Reads every household of a survey file, opened read-only. A missing file or
// one that is not a survey database is an AdminError.
QList<HouseholdProgress> readProgress(const QString &path);

// The listing the staff read, one block per household.
QString formatProgress(const QList<HouseholdProgress> &households);

} // namespace vanto::admin
