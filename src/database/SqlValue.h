#pragma once

#include <QString>
#include <QVariant>

namespace vanto {

// How a column's values are stored and read back. Dates, times and date-times
// are text in a fixed form and Booleans are 0/1, so that any SQLite tool shows
// them readably; the declared type of a column says which one it holds.
enum class ColumnKind
{
    Plain,
    Boolean,
    Date,
    Time,
    DateTime
};

ColumnKind columnKindOf(const QString &declaredType);

// The value to bind for v: dates, times and Booleans in their stored form.
QVariant toStoredValue(const QVariant &v);
// The same, shaped for a column of the given kind: a date-time written to a
// time column keeps its time of day, to a date column its date.
QVariant toStoredValue(const QVariant &v, ColumnKind kind);

// The typed value of a stored value: QDate, QTime, QDateTime or bool for the
// matching kinds; text that does not parse is returned as it is.
QVariant fromStoredValue(const QVariant &stored, ColumnKind kind);

QString storedDate(const QDate &d);
QString storedTime(const QTime &t);
QString storedDateTime(const QDateTime &dt);
// The stored forms read back; invalid when the text is not in that form.
QDate parseStoredDate(QStringView s);
QTime parseStoredTime(QStringView s); // "HH:MM:SS" or "HH:MM"

} // namespace vanto
