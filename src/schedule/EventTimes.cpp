/*
 * Converts event times between their stored form, minutes after midnight, 12-hour text and
 * positions in the hour and minute lists. The thread through all of it is the end of the day:
 * stored as 23:59:59, it counts as minute 1440 and is shown as 12:00 am. Each conversion handles
 * that case itself, so a change to one has to be matched in the others.
 */
#include "EventTimes.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"

#include <QCoreApplication>

namespace vanto {

// The texts of this file that a person reads, in their own translation context.
struct EventTimesTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::EventTimes)
};

qint16 MinutesOfDay(const QVariant &value)
{
    // A plain QTime is read directly; other values go through NullToTime. Either way 23:59 gives
    // 23 * 60 + 59 = 1439, which becomes 1440.
    if (value.typeId() == QMetaType::QTime) {
        const QTime t = value.toTime();
        const int m = t.hour() * 60 + t.minute();
        return qint16(m == 1439 ? 1440 : m);
    }
    const QDateTime t = NullToTime(value);
    if (!t.isValid())
        return -1;
    const int m = t.time().hour() * 60 + t.time().minute();
    return qint16(m == 1439 ? 1440 : m);
}

qint16 MinutesOfDay(const Recordset &rows, const QString &column)
{
    return MinutesOfDay(rows.value(column));
}

EventSpan eventSpan(bool isTrip, qint16 begin, qint16 end, const QVariant &duration,
                    const QVariant &knowActTime)
{
    EventSpan s{begin, end, 0};
    // For a trip the end passed in is ignored: begin 540 (9:00) with duration 45 gives end 585
    // (9:45).
    if (isTrip) {
        s.length = NullToInt(duration, 0);
        s.end = qint16(begin + s.length);
    } else if (NullToBool(knowActTime, false)) {
        // A length from a missing time or from times out of order would be
        // a figure nobody entered: it is not known.
        s.length = begin < 0 || end < 0 || end < begin ? qint16(-1) : qint16(end - begin);
    } else {
        s.length = NullToInt(duration, 0);
    }
    return s;
}

void GetEventMinutes(const Recordset &rows, qint16 &begin, qint16 &end, qint16 &length)
{
    const bool trip =
        NullToStr(rows.value(QStringLiteral("Event_Type")), QString()) == QLatin1String("T");
    const EventSpan s =
        eventSpan(trip, MinutesOfDay(rows, QStringLiteral("Start")),
                  MinutesOfDay(rows, QStringLiteral("End")), rows.value(QStringLiteral("Duration")),
                  rows.value(QStringLiteral("Know_Act_Time")));
    begin = s.begin;
    end = s.end;
    length = s.length;
}

QTime endOfDay()
{
    return QTime(23, 59, 59);
}

QTime timeOfMinutes(int minutes)
{
    if (minutes < 0)
        return QTime();
    if (minutes >= 1440)
        return endOfDay();
    return QTime(minutes / 60, minutes % 60);
}

QString clockText(const QTime &t)
{
    // The stored end of the day is shown as the midnight it stands for.
    const int whole = t.msecsSinceStartOfDay() / 1000;
    // Second 86399 is 23:59:59; it alone wraps to 0 and reads "12:00 am", while 23:59:58 still
    // reads "11:59 pm".
    const int secs = whole >= 86399 ? 0 : whole;
    const int h = secs / 3600;
    const int m = (secs / 60) % 60;
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return (h < 12 ? EventTimesTexts::tr("%1:%2 am") : EventTimesTexts::tr("%1:%2 pm"))
        .arg(h12)
        .arg(m, 2, 10, QLatin1Char('0'));
}

QTime timeFromClock(int hour12, int minute, bool am, bool isEndTime)
{
    // Only 12:00 AM ends the day; 12:30 AM is half past midnight.
    if (isEndTime && am && hour12 == 12 && minute == 0)
        return endOfDay();
    // The remainder turns 12 into 0, so 12 am gives hour 0, 12 pm gives 12 and 3 pm gives 15.
    int h = hour12 % 12;
    if (!am)
        h += 12;
    return QTime(h, qBound(0, minute, 59));
}

ClockPositions clockPositions(const std::optional<QTime> &t, bool hasUnknownEntry)
{
    // Without "(?)" each entry sits one position earlier. For 14:37 the positions are hour 2 and
    // minute 37 / 5 + 1 = 8 with it, 1 and 7 without it.
    const int offset = hasUnknownEntry ? 0 : -1;
    ClockPositions p;
    if (!t) {
        p.hourPos = 0;
        p.minutePos = 0;
        return p;
    }
    int h = t->hour();
    int m = t->minute();
    if (h == 0) {
        p.am = true;
        h = 12;
    } else if (h == 12) {
        p.am = false;
    } else if (h > 12) {
        p.am = false;
        h -= 12;
    } else {
        p.am = true;
    }
    // Shown like this, the end of the day survives a round trip: timeFromClock turns an end time
    // of 12:00 AM back into 23:59:59.
    if (!p.am && h == 11 && m == 59) {
        // The end of the day reads 12:00 AM.
        p.am = true;
        h = 12;
        m = 0;
    }
    p.hourPos = h + offset;
    p.minutePos = m / 5 + offset + 1;
    return p;
}

// The list just changed wins and the other follows. Choosing hour 3 while the minute is 0 gives
// (3, 1); setting the minute back to 0 gives (0, 0). A pair that already agrees comes back
// unchanged, which ends the repeated calls.
PairPositions pairTimePositions(int hourPos, int minutePos, bool hourChanged)
{
    if (minutePos == 0 && hourPos > 0) {
        if (hourChanged)
            minutePos = 1;
        else
            hourPos = 0;
    }
    if (minutePos > 0 && hourPos == 0) {
        if (hourChanged)
            minutePos = 0;
        else
            hourPos = 1;
    }
    return {hourPos, minutePos};
}

} // namespace vanto
