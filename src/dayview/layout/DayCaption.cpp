#include "DayCaption.h"

#include <QCoreApplication>
#include <QLocale>

namespace qva {

namespace {

struct DayCaptionTexts
{
    Q_DECLARE_TR_FUNCTIONS(qva::DayCaption)
};

} // namespace

QString dayShortName(const QDate &date)
{
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return DayCaptionTexts::tr("Any Day");
    // The day's name comes from the translation, so the caption depends on
    // no locale of the machine.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("qva::DayCaption", "Mon"), QT_TRANSLATE_NOOP("qva::DayCaption", "Tue"),
        QT_TRANSLATE_NOOP("qva::DayCaption", "Wed"), QT_TRANSLATE_NOOP("qva::DayCaption", "Thu"),
        QT_TRANSLATE_NOOP("qva::DayCaption", "Fri"), QT_TRANSLATE_NOOP("qva::DayCaption", "Sat"),
        QT_TRANSLATE_NOOP("qva::DayCaption", "Sun")};
    return DayCaptionTexts::tr(names[date.dayOfWeek() - 1]);
}

QString dayCaption(const QDate &date)
{
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return DayCaptionTexts::tr("Any Day");
    // The order of the date comes from the translation too.
    //: The day's short name, then the date.
    return DayCaptionTexts::tr("%1 %2").arg(
        dayShortName(date),
        //: Date pattern of Qt (M month, d day, yy year).
        QLocale::c().toString(date, DayCaptionTexts::tr("M/d/yy")));
}

} // namespace qva
