#include "SpokenNames.h"

#include "DayCaption.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace qva {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct SpokenNamesTexts
{
    Q_DECLARE_TR_FUNCTIONS(qva::SpokenNames)
};

} // namespace

QString spokenDayName(const QDate &date)
{
    const QString caption = dayCaption(date);
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return caption;
    static const char *const names[] = {QT_TRANSLATE_NOOP("qva::SpokenNames", "Monday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Tuesday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Wednesday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Thursday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Friday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Saturday"),
                                        QT_TRANSLATE_NOOP("qva::SpokenNames", "Sunday")};
    //: The day's name, then the date.
    return SpokenNamesTexts::tr("%1 %2").arg(
        SpokenNamesTexts::tr(names[date.dayOfWeek() - 1]),
        //: Date pattern of Qt (M month, d day, yy year).
        QLocale::c().toString(date, SpokenNamesTexts::tr("M/d/yy")));
}

QString spokenTime(int minutes)
{
    if (minutes < 0)
        return SpokenNamesTexts::tr("time not known");
    if (minutes == 24 * 60)
        return SpokenNamesTexts::tr("midnight");
    const int ofDay = minutes % (24 * 60);
    const int hour24 = ofDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return (hour24 < 12 ? SpokenNamesTexts::tr("%1:%2 AM") : SpokenNamesTexts::tr("%1:%2 PM"))
        .arg(hour12)
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

QString spokenEventName(const QString &eventType, const QString &title, const QString &place,
                        int begTime, int endTime, int duration)
{
    QStringList parts;
    for (const QString &part : {title.trimmed(), place.trimmed()}) {
        if (!part.isEmpty())
            parts << part;
    }
    if (eventType == QLatin1String("T")) {
        parts << spokenTime(begTime);
        if (duration > 0)
            // English has no translation file to give "%n minutes" its
            // singular, so one minute is its own text.
            parts << (duration == 1 ? SpokenNamesTexts::tr("1 minute")
                                    : SpokenNamesTexts::tr("%n minutes", nullptr, duration));
        return parts.join(QStringLiteral(", "));
    }
    if (begTime < 0 && endTime < 0)
        parts << SpokenNamesTexts::tr("time not known");
    else if (endTime < 0)
        parts << SpokenNamesTexts::tr("from %1").arg(spokenTime(begTime));
    else if (begTime < 0)
        parts << SpokenNamesTexts::tr("until %1").arg(spokenTime(endTime));
    else
        parts << SpokenNamesTexts::tr("%1 to %2").arg(spokenTime(begTime), spokenTime(endTime));
    return parts.join(QStringLiteral(", "));
}

} // namespace qva
