#include "EventDescription.h"

#include "ActivityNames.h"
#include "EventTimes.h"
#include "HouseholdContext.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"

#include <QLocale>

namespace vanto {

namespace {

QString value(const Recordset &rows, const char *column)
{
    return NullToStr(rows.value(QLatin1String(column)), QString());
}

QString shorthandOfPlace(qint32 locationId)
{
    Recordset &places = DEVanto::instance().opened(QStringLiteral("Locations"));
    if (places.recordCount() == 0)
        return QString();
    places.moveFirst();
    if (!places.find(QStringLiteral("Location_ID = ") + QString::number(locationId)))
        return QString();
    return NullToStr(places.value(QStringLiteral("Shorthand_Loc_Desc")), QString());
}

} // namespace

QString DescribeEvent(const Recordset &rows)
{
    const QString crlf = QStringLiteral("\r\n");
    const QVariant start = rows.value(QStringLiteral("Start"));
    const bool trip = value(rows, "Event_Type") == QLatin1String("T");

    QString line2;
    QString timePart;
    if (trip) {
        line2 = QStringLiteral("Travel by ") + DEVanto::instance().ModeDescription(NullToLong(
                                                   rows.value(QStringLiteral("Mode_Id")), 0));
        if (!rows.value(QStringLiteral("Description")).isNull()) {
            line2 += QStringLiteral(",  ") + value(rows, "Description") + QStringLiteral(", ") +
                     QStringLiteral("From ") + value(rows, "Origin").trimmed() +
                     QStringLiteral(" To ") + value(rows, "Destination").trimmed();
        }
        const QString from = start.isNull()
                                 ? QStringLiteral("Start from ?")
                                 : QStringLiteral("Start: ") + clockText(NullToTime(start).time());
        const QVariant duration = rows.value(QStringLiteral("Duration"));
        const QString length = duration.isNull()
                                   ? QStringLiteral("Duration: ?")
                                   : QStringLiteral("Duration: ") + NullToStr(duration, QString()) +
                                         QStringLiteral(" Min");
        timePart = from + QStringLiteral(", ") + length;
    } else {
        line2 = ActivityLabel(NullToLong(rows.value(QStringLiteral("Activity_ID")), 0),
                              value(rows, "Description"));
        const QVariant end = rows.value(QStringLiteral("End"));
        const QString from = start.isNull()
                                 ? QStringLiteral("from ?")
                                 : QStringLiteral("from ") + clockText(NullToTime(start).time());
        const QString to = end.isNull() ? QStringLiteral(" ?") : clockText(NullToTime(end).time());
        timePart = from + QStringLiteral(" to ") + to;
    }

    const int day = NullToInt(rows.value(QStringLiteral("Day")), 0);
    QString line1;
    if (day == AnyDay) {
        line1 = QStringLiteral("(Any Day)");
    } else {
        const QDate week = NullToDate(rows.value(QStringLiteral("Week_Beg_Date"))).date();
        line1 = QLocale().toString(week.addDays(day - 1), QLocale::LongFormat);
    }

    // An event without a type is an activity, as it is when opened for editing.
    if (!trip) {
        const QVariant place = rows.value(QStringLiteral("Location_Id"));
        const QString placeLine =
            place.isNull() ? QStringLiteral("No Location")
                           : QStringLiteral("at ") + shorthandOfPlace(NullToLong(place, 0));
        return line1 + crlf + line2 + crlf + placeLine + crlf + timePart;
    }
    return line1 + crlf + line2 + crlf + timePart;
}

} // namespace vanto
