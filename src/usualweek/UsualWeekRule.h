#pragma once

#include "schedule/HouseholdVehicles.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace vanto::usualweek {

// The catalogue's places the rule knows by role.
constexpr qint32 HomeLocationId = 1;
constexpr qint32 UnknownLocationId = 101;
constexpr int EndOfDay = 1440;
// How long a suggested trip takes when the survey does not say: the
// interview asks no travel times.
constexpr int DefaultTripMinutes = 15;

// One typical activity of a member as the interview left it. Times are
// minutes after midnight, 1440 for midnight at the end of the day.
struct TypicalActivity
{
    qint32 activityId = 0;
    bool fixedDays = false;
    std::array<bool, 7> days{}; // Monday..Sunday
    bool fixedTime = false;
    std::optional<int> start;
    std::optional<int> end;
    QList<qint32> places; // usual places, in the order the interview stored them
    QString companions;   // list-selection text, "|:" for nobody
};

// A plan the member already has in the week, current and tentative.
struct PlannedEvent
{
    int day = 0; // 1..7
    qint32 activityId = 0;
    std::optional<int> start;
    std::optional<int> end;
};

struct UsualWeekInput
{
    QList<TypicalActivity> activities;
    // The first travel mode the member gave in the interview; none when the
    // member gave none.
    std::optional<int> travelMode;
    HouseholdVehicles vehicles;
    int tripMinutes = DefaultTripMinutes;
    QList<PlannedEvent> planned;
    std::array<bool, 7> openDays{true, true, true, true, true, true, true};
};

// A planned event the rule suggests. A trip ("T") comes right before the
// activity it leads to and arrives at the activity's start and place.
struct Suggestion
{
    int day = 0;           // 1..7
    QString eventType;     // "A" activity, "T" trip
    qint32 activityId = 0; // the typical activity it came from
    qint32 locationId = UnknownLocationId;
    int start = 0; // a trip's departure
    int end = 0;   // a trip's arrival
    QString companions;
    int modeId = 0;              // trips only
    qint32 vehicleId = 0;        // trips only, 0 for none
    qint32 originLocationId = 0; // trips only, 0 when not known
    bool operator==(const Suggestion &) const = default;
};

struct LeftOut
{
    enum class Reason
    {
        Overlaps,      // a longer suggestion or an existing plan takes the time
        AlreadyPlanned // the member has the activity on that day already
    };
    int day = 0;
    qint32 activityId = 0;
    int start = 0;
    int end = 0;
    Reason reason = Reason::Overlaps;
    qint32 byActivityId = 0; // the activity that kept the time
    bool operator==(const LeftOut &) const = default;
};

struct UsualWeek
{
    QList<Suggestion> suggestions; // by day, then start; a trip before its activity
    QList<LeftOut> leftOut;        // by day, then start
};

// The member's routine as planned events for the open days of the week:
// each activity with fixed days and a known start and end becomes one event
// on each of its days (two when it crosses midnight: to the end of its day,
// and from midnight on the next day of the week, Sunday's going to Monday).
// Where two suggestions overlap, the activity that lasts longer keeps its
// time; an existing plan always keeps its time.
// A trip, by the member's first travel mode, goes before an activity at a
// known place other than where the member is (see settleTrips). It takes
// tripMinutes (less just after midnight) and has the vehicle a new trip by
// that mode starts with.
UsualWeek suggestUsualWeek(const UsualWeekInput &in);

// Sets each trip's origin to where the member is when it departs: home as
// the day begins, then the place of the day's previous activity kept, not
// known (0) after one at no known place. Returns for each suggestion whether
// it is needed: a trip that would leave from its own destination is not.
// kept[i] false leaves activity i out of the member's day.
QList<bool> settleTrips(QList<Suggestion> &suggestions, const QList<bool> &kept);

// A suggested trip's length from [Survey] SuggestedTripMinutes as the staff
// wrote it: whole minutes on the dialog's 5-minute grid, from 5 to 120;
// unset or not a number, the default.
int tripMinutesFrom(const QVariant &setting);

} // namespace vanto::usualweek
