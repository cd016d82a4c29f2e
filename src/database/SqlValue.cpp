#include "SqlValue.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vanto {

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

QString storedDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedTime(const QTime &t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

QString storedDateTime(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
        QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : stored;
    }
    case ColumnKind::Time: {
        // A date-time written into a time column keeps only its time of day.
        const QString s = stored.toString();
        QTime t = QTime::fromString(s.right(8), QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(s.right(5), QStringLiteral("HH:mm"));
        return t.isValid() ? QVariant(t) : stored;
    }
    case ColumnKind::DateTime: {
        const QString s = stored.toString();
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        return dt.isValid() ? QVariant(dt) : stored;
    }
    }
    return stored;
}

} // namespace vanto
