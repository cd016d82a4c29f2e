#pragma once

#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

namespace vanto {

class Recordset;

// Minutes after midnight as the day views take them: -1 for no time, the
// stored end of the day (23:59) as 1440.
qint16 MinutesOfDay(const QVariant &value);
qint16 MinutesOfDay(const Recordset &rows, const QString &column);

// Begin, end and length in minutes of the current Schedule row: a trip ends
// its duration after its start; an activity's length is end - start when its
// times are known (-1, not known, when either is missing or the end comes
// first), else its stored duration.
void GetEventMinutes(const Recordset &rows, qint16 &begin, qint16 &end, qint16 &length);

// The same rule over values already read: begin and end are minutes of day.
struct EventSpan
{
    qint16 begin = -1;
    qint16 end = -1;
    qint16 length = 0;
};
EventSpan eventSpan(bool isTrip, qint16 begin, qint16 end, const QVariant &duration,
                    const QVariant &knowActTime);

// The stored end of the day, 23:59:59.
QTime endOfDay();
// The time of day minutes after midnight stand for, the inverse of
// MinutesOfDay: 1440 (and later) is the end of the day, a negative count
// no time.
QTime timeOfMinutes(int minutes);

// A time as the summaries show it: "9:05 am"; 23:59:59 reads "12:00 am".
QString clockText(const QTime &t);

// The time an hour and minute entered on the 12-hour clock stand for. An end
// time of 12:00 AM is the end of the day (23:59:59); 12:05 AM to 12:55 AM are
// minutes after midnight, as for a start.
QTime timeFromClock(int hour12, int minute, bool am, bool isEndTime);

// Where a stored time is shown in the hour and minute lists.
struct ClockPositions
{
    int hourPos = 0;
    int minutePos = 0;
    bool am = true;
};
// hasUnknownEntry: the lists begin with "(?)". No time selects the first
// entries; minutes are shown rounded down to the 5-minute grid.
ClockPositions clockPositions(const std::optional<QTime> &t, bool hasUnknownEntry);

// One step of keeping an hour list and a minute list, both with "(?)" at
// position 0, either both unknown or both set. Returns the positions after
// the step; the caller selects them, which may call this again.
struct PairPositions
{
    int hourPos;
    int minutePos;
};
PairPositions pairTimePositions(int hourPos, int minutePos, bool hourChanged);

} // namespace vanto
