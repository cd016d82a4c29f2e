/*
 * Converts between typed Qt values and the text and 0/1 numbers kept in the database. On the way
 * in, toStoredValue() writes dates and times through storedDate() and its siblings; on the way
 * out, fromStoredValue() parses them by the ColumnKind that columnKindOf() reads from the declared
 * type. Null stays null in both directions, and date or time text that does not parse comes back
 * unchanged, so the caller still sees it. The functions share no state.
 */
#include "SqlValue.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vanto {

// The whole declared type must match, apart from case and outer blanks: " date " gives Date, while
// "TIMESTAMP", "VARCHAR(20)" and an empty type give Plain.
ColumnKind columnKindOf(const QString &declaredType)
{
    const QString t = declaredType.trimmed().toUpper();
    if (t == QLatin1String("BOOLEAN") || t == QLatin1String("BOOL"))
        return ColumnKind::Boolean;
    if (t == QLatin1String("DATE"))
        return ColumnKind::Date;
    if (t == QLatin1String("TIME"))
        return ColumnKind::Time;
    if (t == QLatin1String("DATETIME"))
        return ColumnKind::DateTime;
    return ColumnKind::Plain;
}

// Stored dates and times have one fixed form each; reading and writing them
// by hand is many times faster than Qt's general format parser, and whole
// weeks of a long survey are read at a time.
namespace {

void put(QChar *&out, int value, int digits)
{
    // Filled from the last digit back, so short numbers get leading zeros: 7 in two digits becomes
    // "07". Digits beyond the width are dropped, so the caller must check the range.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    out += digits;
}

bool digitsAt(QStringView s, int pos, int count, int &value)
{
    value = 0;
    if (pos + count > s.size())
        return false;
    for (int i = pos; i < pos + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

} // namespace

QString storedDate(const QDate &d)
{
    // Four digits cannot hold a year outside 0 to 9999, so such dates go to Qt's own formatter.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999)
        return d.toString(Qt::ISODate);
    QString s(10, Qt::Uninitialized);
    QChar *out = s.data();
    put(out, d.year(), 4);
    *out++ = QLatin1Char('-');
    put(out, d.month(), 2);
    *out++ = QLatin1Char('-');
    put(out, d.day(), 2);
    return s;
}

QString storedTime(const QTime &t)
{
    if (!t.isValid())
        return QString();
    QString s(8, Qt::Uninitialized);
    QChar *out = s.data();
    put(out, t.hour(), 2);
    *out++ = QLatin1Char(':');
    put(out, t.minute(), 2);
    *out++ = QLatin1Char(':');
    put(out, t.second(), 2);
    return s;
}

QString storedDateTime(const QDateTime &dt)
{
    return storedDate(dt.date()) + QLatin1Char(' ') + storedTime(dt.time());
}

QDate parseStoredDate(QStringView s)
{
    int y = 0, m = 0, d = 0;
    // Only the first ten characters are looked at, so "2024-05-01 07:30:00" yields its date.
    if (s.size() < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-') ||
        !digitsAt(s, 0, 4, y) || !digitsAt(s, 5, 2, m) || !digitsAt(s, 8, 2, d))
        return QDate();
    // QDate itself turns impossible days such as 2023-02-30 into an invalid date.
    return QDate(y, m, d);
}

QTime parseStoredTime(QStringView s)
{
    int h = 0, m = 0, sec = 0;
    if (s.size() < 5 || s[2] != QLatin1Char(':') || !digitsAt(s, 0, 2, h) || !digitsAt(s, 3, 2, m))
        return QTime();
    if (s.size() >= 8 && (s[5] != QLatin1Char(':') || !digitsAt(s, 6, 2, sec)))
        return QTime();
    return QTime(h, m, sec);
}

QVariant toStoredValue(const QVariant &v)
{
    if (v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return storedDate(v.toDate());
    case QMetaType::QTime:
        return storedTime(v.toTime());
    case QMetaType::QDateTime:
        return storedDateTime(v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

QVariant toStoredValue(const QVariant &v, ColumnKind kind)
{
    if (v.isNull())
        return QVariant();
    if (v.typeId() == QMetaType::QDateTime) {
        if (kind == ColumnKind::Time)
            return storedTime(v.toDateTime().time());
        if (kind == ColumnKind::Date)
            return storedDate(v.toDateTime().date());
    }
    // Numbers collapse to 0 or 1 here, so 5 is stored as 1; a string passes through as text and is
    // judged in fromStoredValue().
    if (kind == ColumnKind::Boolean && v.typeId() != QMetaType::QString)
        return v.toBool() ? 1 : 0;
    return toStoredValue(v);
}

QVariant fromStoredValue(const QVariant &stored, ColumnKind kind)
{
    if (stored.isNull())
        return QVariant();
    switch (kind) {
    case ColumnKind::Plain:
        return stored;
    case ColumnKind::Boolean:
        if (stored.typeId() == QMetaType::QString) {
            const QString s = stored.toString().trimmed().toLower();
            return !(s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false"));
        }
        return stored.toLongLong() != 0;
    case ColumnKind::Date: {
        const QString s = stored.toString();
        const QDate d = parseStoredDate(s);
        return d.isValid() ? QVariant(d) : stored;
    }
    case ColumnKind::Time: {
        // A date-time written into a time column keeps only its time of day.
        const QString s = stored.toString();
        // The time is taken from the end of longer text. "2024-05-01 07:30" first tries "01
        // 07:30", which fails for want of a colon at position 2, and then "07:30".
        QTime t = s.size() > 8 ? parseStoredTime(QStringView(s).right(8)) : parseStoredTime(s);
        if (!t.isValid() && s.size() > 5)
            t = parseStoredTime(QStringView(s).right(5));
        return t.isValid() ? QVariant(t) : stored;
    }
    case ColumnKind::DateTime: {
        const QString s = stored.toString();
        const QDate d = parseStoredDate(s);
        if (!d.isValid())
            return stored;
        // A date alone means midnight.
        if (s.size() == 10)
            return QDateTime(d, QTime(0, 0));
        const QTime t = parseStoredTime(QStringView(s).mid(11));
        if (!t.isValid() || (s[10] != QLatin1Char(' ') && s[10] != QLatin1Char('T')))
            return stored;
        return QDateTime(d, t);
    }
    }
    return stored;
}

} // namespace vanto
