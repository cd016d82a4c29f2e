/*
 * Builds the short text that sums up one scheduled event from the current row of a recordset. The
 * event type decides the middle part: a trip shows its mode, places, start and duration, an
 * activity its label, place, start and end. Missing times appear as question marks, so an
 * incomplete event still gets a summary. Mode and place names come from the shared DEVanto
 * instance, clock times from clockText.
 */
#include "EventDescription.h"

#include "ActivityNames.h"
#include "EventTimes.h"
#include "HouseholdContext.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"

#include <QLocale>

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file that a person reads, in their own translation context.
struct EventDescriptionTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::EventDescription)
};

QString value(const Recordset &rows, const char *column)
{
    return NullToStr(rows.value(QLatin1String(column)), QString());
}

// Looks the place up in the Locations recordset that DEVanto holds, and so moves that recordset's
// cursor. An empty table is ruled out before moveFirst; an id without a row gives an empty text,
// as does a null shorthand.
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
    // Exactly "T" makes a trip; a null or other type takes the activity branches below.
    const bool trip = value(rows, "Event_Type") == QLatin1String("T");

    QString line2;
    QString timePart;
    if (trip) {
        line2 = EventDescriptionTexts::tr("Travel by %1")
                    .arg(DEVanto::instance().ModeDescription(
                        NullToLong(rows.value(QStringLiteral("Mode_Id")), 0)));
        if (!rows.value(QStringLiteral("Description")).isNull()) {
            // The three texts go into one arg() call, which replaces the markers together. With
            // chained calls, a description containing "%2" would be filled with the origin.
            line2 += EventDescriptionTexts::tr(",  %1, From %2 To %3")
                         .arg(value(rows, "Description"), value(rows, "Origin").trimmed(),
                              value(rows, "Destination").trimmed());
        }
        const QString from =
            start.isNull()
                ? EventDescriptionTexts::tr("Start from ?")
                : EventDescriptionTexts::tr("Start: %1").arg(clockText(NullToTime(start).time()));
        const QVariant duration = rows.value(QStringLiteral("Duration"));
        // Null is kept apart from zero here: a missing duration shows "?", a stored 0 shows "0
        // Min".
        const QString length =
            duration.isNull()
                ? EventDescriptionTexts::tr("Duration: ?")
                : EventDescriptionTexts::tr("Duration: %1 Min").arg(NullToStr(duration, QString()));
        timePart = EventDescriptionTexts::tr("%1, %2").arg(from, length);
    } else {
        line2 = ActivityLabel(NullToLong(rows.value(QStringLiteral("Activity_ID")), 0),
                              value(rows, "Description"));
        const QVariant end = rows.value(QStringLiteral("End"));
        const QString from =
            start.isNull()
                ? EventDescriptionTexts::tr("from ?")
                : EventDescriptionTexts::tr("from %1").arg(clockText(NullToTime(start).time()));
        const QString to = end.isNull() ? QStringLiteral(" ?") : clockText(NullToTime(end).time());
        timePart = EventDescriptionTexts::tr("%1 to %2").arg(from, to);
    }

    const int day = NullToInt(rows.value(QStringLiteral("Day")), 0);
    QString line1;
    if (day == AnyDay) {
        line1 = EventDescriptionTexts::tr("(Any Day)");
    } else {
        // Day 1 is Week_Beg_Date itself, so day 3 of a week beginning Monday the 6th is Wednesday
        // the 8th.
        const QDate week = NullToDate(rows.value(QStringLiteral("Week_Beg_Date"))).date();
        line1 = QLocale().toString(week.addDays(day - 1), QLocale::LongFormat);
    }

    // An event without a type is an activity, as it is when opened for editing.
    if (!trip) {
        const QVariant place = rows.value(QStringLiteral("Location_Id"));
        const QString placeLine =
            place.isNull()
                ? EventDescriptionTexts::tr("No Location")
                : EventDescriptionTexts::tr("at %1").arg(shorthandOfPlace(NullToLong(place, 0)));
        return line1 + crlf + line2 + crlf + placeLine + crlf + timePart;
    }
    return line1 + crlf + line2 + crlf + timePart;
}

} // namespace vanto
