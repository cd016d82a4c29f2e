/*
 * Turns a survey day number from 1 to 7 into its weekday name, in English or translated, both read
 * from one table.
 */
#include "DayNames.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// QT_TRANSLATE_NOOP only marks the texts; weekdayName has to look them up in this same "Weekdays"
// context to get a translation.
const char *const weekdayNames[] = {
    QT_TRANSLATE_NOOP("Weekdays", "Monday"),    QT_TRANSLATE_NOOP("Weekdays", "Tuesday"),
    QT_TRANSLATE_NOOP("Weekdays", "Wednesday"), QT_TRANSLATE_NOOP("Weekdays", "Thursday"),
    QT_TRANSLATE_NOOP("Weekdays", "Friday"),    QT_TRANSLATE_NOOP("Weekdays", "Saturday"),
    QT_TRANSLATE_NOOP("Weekdays", "Sunday")};

} // namespace

QString englishWeekdayName(int day)
{
    return day >= 1 && day <= 7 ? QString::fromLatin1(weekdayNames[day - 1]) : QString();
}

QString weekdayName(int day)
{
    return day >= 1 && day <= 7 ? QCoreApplication::translate("Weekdays", weekdayNames[day - 1])
                                : QString();
}

} // namespace vanto
