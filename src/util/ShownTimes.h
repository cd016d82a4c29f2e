#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vanto {

// A QLocale time pattern as the language writes the halves of the day:
// Spanish writes them in small letters ("8:15 a. m."), as its locale's
// own patterns do not.
QString timePattern(QString pattern, const QLocale &locale);

// A date and time as the windows show it to a person, in the survey's
// language ("1/12/2027 7:47:00 AM", "12/1/2027 7:47:00 a. m.").
QString shownDateTime(const QDateTime &t);

} // namespace vanto
