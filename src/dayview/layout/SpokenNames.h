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
// The event as its block shows it: "Working at the usual workplace, at the
// Business Park, 8:15 AM to 5:00 PM" for an activity (title, place, times);
// a trip gives its mode, its purpose, its start and length: "Car (driver),
// To work, 7:50 AM, 25 minutes". Empty parts are left out.
QString spokenEventName(const QString &eventType, const QString &title, const QString &place,
                        int begTime, int endTime, int duration);

} // namespace qva
