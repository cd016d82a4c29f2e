/*
 * Converts a column value of whatever type arrived, number, text or date, to the one type the
 * caller asked for, giving the caller's default for Null. The boolean and integer readers share
 * toWhole, which rounds before they test the result. Dates and times given as text are tried
 * against fixed patterns, and NullToTime goes through NullToDate first, then moves the time onto
 * the zero date.
 */
#include "NullReaders.h"

#include <cmath>
#include <limits>

namespace vanto {

namespace {

// Whole numbers round half away from zero, as the stored values came from a
// platform that did; out-of-range values are reported to the caller.
bool toWhole(const QVariant &v, qint64 &out)
{
    bool ok = false;
    if (v.typeId() == QMetaType::Bool) {
        out = v.toBool() ? 1 : 0;
        return true;
    }
    // Numeric text converts here too, so "12.5" becomes 13 and "-12.5" becomes -13; text that is
    // no number fails and the caller falls back to its default.
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    const double r = std::round(d);
    if (r < double(std::numeric_limits<qint64>::min()) ||
        r > double(std::numeric_limits<qint64>::max()))
        return false;
    out = qint64(r);
    return true;
}

} // namespace

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

bool NullToBool(const QVariant &v, bool def)
{
    if (v.isNull())
        return def;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("yes"))
            return true;
        // Empty text means false even when def is true; only Null and text that is neither a known
        // word nor a number give def.
        if (s == QLatin1String("false") || s == QLatin1String("no") || s.isEmpty())
            return false;
    }
    // Rounding comes before the test against zero: 0.4 reads as false, 0.5 as true.
    qint64 n = 0;
    return toWhole(v, n) ? n != 0 : def;
}

QDateTime NullToDate(const QVariant &v, const QDateTime &def)
{
    if (v.isNull())
        return def;
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(zeroDate(), v.toTime());
    default: {
        const QString s = v.toString().trimmed();
        // The full pattern is tried first because the date-only reading below sets midnight and
        // would lose the time.
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        return dt.isValid() ? dt : def;
    }
    }
}

qint16 NullToInt(const QVariant &v, qint16 def)
{
    qint64 n = 0;
    // The range is tested after rounding: 32767.4 gives 32767, while 32767.5 becomes 32768 and
    // gives def.
    if (v.isNull() || !toWhole(v, n) || n < std::numeric_limits<qint16>::min() ||
        n > std::numeric_limits<qint16>::max())
        return def;
    return qint16(n);
}

qint32 NullToLong(const QVariant &v, qint32 def)
{
    qint64 n = 0;
    if (v.isNull() || !toWhole(v, n) || n < std::numeric_limits<qint32>::min() ||
        n > std::numeric_limits<qint32>::max())
        return def;
    return qint32(n);
}

QString NullToStr(const QVariant &v, const QString &def)
{
    if (v.isNull())
        return def;
    // Dates and times are written in the same patterns that NullToDate and NullToTime read from
    // text, so a value survives the trip to text and back to the second.
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v.toString();
    }
}

QDateTime NullToTime(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(zeroDate(), v.toTime());
    // Only the time of day is kept: "2024-03-05 07:30:00" gives 07:30 on the zero date, and a date
    // alone gives midnight.
    const QDateTime dt = NullToDate(v);
    if (dt.isValid())
        return QDateTime(zeroDate(), dt.time());
    // Text holding just a time, such as "07:30:00", matches neither pattern of NullToDate and is
    // read here.
    const QTime t = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? QDateTime(zeroDate(), t) : QDateTime();
}

} // namespace vanto
