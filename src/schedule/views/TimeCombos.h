#pragma once

#include <QDateTime>
#include <QString>

class QComboBox;
class QRadioButton;

namespace vanto {

class Recordset;

// The time an hour list, a minute list and the AM/PM options show: a time
// of day on the zero date. An end time of 12 AM is the end of the day.
QDateTime TimeFromCombos(const QComboBox &hour, const QComboBox &minute, const QRadioButton &am,
                         const QRadioButton &pm, bool isEndTime);
// Stores the lists' time into the current row's column, or Null when a list
// shows nothing or "(?)".
void StoreTimeFromCombos(Recordset &rows, const QString &column, const QComboBox &hour,
                         const QComboBox &minute, const QRadioButton &am, const QRadioButton &pm,
                         bool hasUnknownEntry, bool isEndTime);
// Shows the current row's time in the lists (the first entries for Null).
void ShowTimeInCombos(const Recordset &rows, const QString &column, QComboBox &hour,
                      QComboBox &minute, QRadioButton &am, QRadioButton &pm, bool hasUnknownEntry);
// Keeps two lists with "(?)" entries both unknown or both set; call it from
// both lists' change handling.
void PairTimeCombos(QComboBox &hour, QComboBox &minute, bool hourChanged);

} // namespace vanto
