#include "BlockText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

namespace qva {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct BlockTextTexts
{
    Q_DECLARE_TR_FUNCTIONS(qva::BlockText)
};

} // namespace

QString mediumTime(int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int ofDay = ((minutes % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    // A time pattern of the language, with the locale's names of the halves
    // of the day ("08:15 AM", "8:15 a. m.").
    //: A QLocale time pattern: hh two-digit hour, h without a leading zero, AP AM or PM, ap am or
    //: pm.
    return QLocale().toString(QTime(ofDay / 60, ofDay % 60), BlockTextTexts::tr("hh:mm AP"));
}

QString begText(int begTime)
{
    return begTime < 0 ? BlockTextTexts::tr("Start ?") : mediumTime(begTime);
}

QString endText(int endTime)
{
    return endTime < 0 ? BlockTextTexts::tr("End ?") : mediumTime(endTime);
}

QString timeLine(bool travel, const QString &begText, const QString &endText, int duration)
{
    // A negative duration is one that is not known (a time missing or out
    // of order, a trip's length not given): no figure is better than a wrong
    // one.
    if (duration < 0)
        return travel ? BlockTextTexts::tr("%1 Dur: ?").arg(begText)
                      : BlockTextTexts::tr("%1-%2").arg(begText, endText);
    return travel ? BlockTextTexts::tr("%1 Dur: %2").arg(begText).arg(duration)
                  : BlockTextTexts::tr("%1-%2 Dur: %3").arg(begText, endText).arg(duration);
}

bool timesInError(const QString &eventType, int begTime, int endTime, int duration)
{
    // An activity needs a start and an end in order; a travel is known by its
    // start and a duration of at least one minute.
    if (eventType == QLatin1String("A"))
        return begTime < 0 || endTime < begTime || endTime < 0;
    return begTime < 0 || duration < 1;
}

} // namespace qva
