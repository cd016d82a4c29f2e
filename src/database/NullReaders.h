#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Readers of column values that may be Null: each returns its default for a
// Null value, otherwise the value converted to the kind it names.
namespace vanto {

bool NullToBool(const QVariant &v, bool def = false);
QDateTime NullToDate(const QVariant &v, const QDateTime &def = QDateTime());
// 16-bit whole number; a value outside that range gives the default.
qint16 NullToInt(const QVariant &v, qint16 def = 0);
qint32 NullToLong(const QVariant &v, qint32 def = 0);
QString NullToStr(const QVariant &v, const QString &def = QString());
// A time of day on the zero date, or an invalid QDateTime ("no time") when
// the value is Null.
QDateTime NullToTime(const QVariant &v);

// The zero date that stored times of day stand on.
QDate zeroDate();

} // namespace vanto
