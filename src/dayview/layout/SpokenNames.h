#pragma once

#include <QDate>
#include <QString>

namespace qva {

// What a screen reader says for a day column and an event block.
// "Monday 12/21/26"; "Any Day" for the column of no fixed day.
QString spokenDayName(const QDate &date);
// "8:15 AM"; the end of the day (1440) is "midnight"; an unknown time
// (negative) is "time not known".
QString spokenTime(int minutes);
// "Working at the usual workplace, 8:15 AM to 5:00 PM" for an activity;
// a trip gives its start and length: "Travel by car, 7:45 AM, 30 minutes".
QString spokenEventName(const QString &eventType, const QString &activity, const QString &location,
                        int begTime, int endTime, int duration);

} // namespace qva
