/*
 * Moves a time of day between a recordset column and an hour list, a minute list and AM/PM
 * buttons. Storing and showing both need to know whether the lists begin with an unknown entry,
 * because that shifts what index 0 means.
 */
#include "TimeCombos.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
#include "schedule/EventTimes.h"

#include <QComboBox>
#include <QRadioButton>

namespace vanto {

namespace {

// The number at the start of an entry ("(?)" and other text read as 0).
int leadingNumber(const QString &text)
{
    // Only leading digits count: "05 x" gives 5, and "(?)" leaves an empty text, which toInt reads
    // as 0.
    int i = 0;
    while (i < text.size() && text[i].isDigit())
        ++i;
    return text.left(i).toInt();
}

} // namespace

QDateTime TimeFromCombos(const QComboBox &hour, const QComboBox &minute, const QRadioButton &am,
                         const QRadioButton &, bool isEndTime)
{
    // The AM button alone decides the half of the day; PM is taken as its opposite.
    const QTime t = timeFromClock(leadingNumber(hour.currentText()),
                                  leadingNumber(minute.currentText()), am.isChecked(), isEndTime);
    return QDateTime(zeroDate(), t);
}

void StoreTimeFromCombos(Recordset &rows, const QString &column, const QComboBox &hour,
                         const QComboBox &minute, const QRadioButton &am, const QRadioButton &pm,
                         bool hasUnknownEntry, bool isEndTime)
{
    // With an unknown entry index 0 means no time, so a real one starts at 1; without it index 0
    // is already a time and only -1, nothing selected, is refused.
    const int threshold = hasUnknownEntry ? 0 : -1;
    if (hour.currentIndex() > threshold && minute.currentIndex() > threshold)
        rows.setValue(column, TimeFromCombos(hour, minute, am, pm, isEndTime).time());
    else
        rows.setValue(column, QVariant());
}

void ShowTimeInCombos(const Recordset &rows, const QString &column, QComboBox &hour,
                      QComboBox &minute, QRadioButton &am, QRadioButton &pm, bool hasUnknownEntry)
{
    const QDateTime t = NullToTime(rows.value(column));
    const ClockPositions p = clockPositions(
        t.isValid() ? std::optional<QTime>(t.time()) : std::nullopt, hasUnknownEntry);
    // For Null the AM/PM buttons keep their state; only the lists are reset.
    if (t.isValid()) {
        am.setChecked(p.am);
        pm.setChecked(!p.am);
    }
    hour.setCurrentIndex(p.hourPos);
    minute.setCurrentIndex(p.minutePos);
}

void PairTimeCombos(QComboBox &hour, QComboBox &minute, bool hourChanged)
{
    const PairPositions p =
        pairTimePositions(hour.currentIndex(), minute.currentIndex(), hourChanged);
    // Each selection raises the list's own change handling, which comes back
    // here until the pair agrees.
    if (p.minutePos != minute.currentIndex())
        minute.setCurrentIndex(p.minutePos);
    // The index is read afresh, since the minute list's handler may already have moved the hour.
    // Setting an unchanged index raises no signal, which ends the back and forth.
    if (p.hourPos != hour.currentIndex())
        hour.setCurrentIndex(p.hourPos);
}

} // namespace vanto
