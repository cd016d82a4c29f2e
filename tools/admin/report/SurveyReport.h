#pragma once

#include "admin/backoffice/AnalysisStore.h"
#include "admin/backoffice/Audit.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace vanto::admin {

// Where a household stands in the survey.
enum class HouseholdStage
{
    Interview,  // the interview is not finished
    Planning,   // its week has not begun
    Finalizing, // its week has begun, some member's day is not finalized
    Complete    // every member finalized every day
};
inline constexpr int HouseholdStageCount = 4;

// One event as a timeline draws it.
struct TimelineEvent
{
    int event = 0;
    int begin = 0; // minutes after midnight
    int end = 0;
    int category = 0; // the activity's top catalogue category; 0 unknown
    bool trip = false;
    bool operator==(const TimelineEvent &) const = default;
};

// A member's survey day: what was planned against what was finally kept, and
// in a finalized day, the gaps and overlaps of the final events.
struct ReportDay
{
    int day = 0; // 1 to 7
    QDate date;
    QString status; // "F" finalized, "I" begun, "" not yet
    QList<TimelineEvent> planned;
    QList<TimelineEvent> final;
    QList<DaySpan> gaps;
    QList<DaySpan> overlaps;
};

struct ReportMember
{
    MemberAudit audit; // counts of days, decisions and usual-week plans
    QList<ReportDay> days;
};

struct ReportHousehold
{
    int household = 0;
    HouseholdStage stage = HouseholdStage::Interview;
    QDate week;
    QString lastArrival;       // "YYYY-MM-DD HH:MM:SS"; empty when none recorded
    int daysSinceArrival = -1; // -1 when none recorded
    int daysPastOpen = 0;      // member days before today not finalized
    bool behind = false;
    QList<ReportMember> members;
};

struct ReportOverview
{
    std::array<int, HouseholdStageCount> stages{};
    int members = 0;
    std::array<int, 7> finalizedPerDay{}; // member days finalized, by survey day
    QString lastArrival;
    QList<int> behind; // households falling behind, in id order
};

// When a household counts as falling behind: it has not sent for this many
// days, or a member's day before today is not finalized.
struct ReportRules
{
    QDate today;
    int daysWithoutArrival = 2;
};

// The parent of each activity, from the catalogue and households' own
// activities, to find an activity's top category.
class ActivityCategories
{
public:
    void add(int activity, int parent) { m_parent.insert(activity, parent); }
    // The category (an activity whose parent is 0); 0 when unknown.
    int categoryOf(int activity) const;

private:
    QHash<int, int> m_parent;
};

// The whole report, read household by household from the store.
struct SurveyReport
{
    ReportOverview overview;
    QList<ReportHousehold> households;
};

SurveyReport buildReport(AnalysisStore &store, const ActivityCategories &categories,
                         const ReportRules &rules);

} // namespace vanto::admin
