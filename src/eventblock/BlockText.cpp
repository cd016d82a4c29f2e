#include "BlockText.h"

#include <QCoreApplication>

namespace qva {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct BlockTextTexts
{
    Q_DECLARE_TR_FUNCTIONS(qva::BlockText)
};

QString twoDigits(int n)
{
    const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

} // namespace

QString mediumTime(int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int ofDay = ((minutes % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    const int hour24 = ofDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    // One pass over the pattern: every block of every fill formats its times.
    return (hour24 < 12 ? BlockTextTexts::tr("%1:%2 AM") : BlockTextTexts::tr("%1:%2 PM"))
        .arg(twoDigits(hour12), twoDigits(ofDay % 60));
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
    // of order): no figure is better than a wrong one.
    if (duration < 0)
        return travel ? begText : BlockTextTexts::tr("%1-%2").arg(begText, endText);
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
