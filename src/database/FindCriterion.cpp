/*
 * Turns a "column = value" text into a typed value and tests column values against it. The type
 * that parse chooses decides which comparison matches uses; text that fits no form gives nullopt.
 */
#include "FindCriterion.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vanto {

// Tries the ISO form first. "5/14/85" then gives month 5, day 14, year 1985; "13/5/2026" has no
// such month and gives an invalid date.
QDate parseCriterionDate(const QString &text)
{
    const QString s = text.trimmed();
    const QDate iso = QDate::fromString(s, Qt::ISODate);
    if (iso.isValid())
        return iso;
    static const QRegularExpression mdy(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})[-/](\\d{2,4})$"));
    const auto m = mdy.match(s);
    if (!m.hasMatch())
        return QDate();
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    return QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
}

std::optional<FindCriterion> FindCriterion::parse(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?\\s*=\\s*(.*?)\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    FindCriterion c;
    c.column = m.captured(1);
    const QString v = m.captured(2);
    // The length test keeps a lone "#", which both starts and ends with the mark, from counting as
    // a pair.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('#')) && v.endsWith(QLatin1Char('#'))) {
        const QDate d = parseCriterionDate(v.mid(1, v.size() - 2));
        if (!d.isValid())
            return std::nullopt;
        c.value = d;
    } else if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) {
        QString inner = v.mid(1, v.size() - 2);
        inner.replace(QLatin1String("''"), QLatin1String("'"));
        c.value = inner;
    } else if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        // Stored as a number, so it meets both Boolean columns and columns holding 1 or 0.
        c.value = qlonglong(v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    } else {
        bool ok = false;
        // Whole numbers come first: "12" becomes a qlonglong, "1.5" a double, and an empty value
        // fails both.
        const qlonglong n = v.toLongLong(&ok);
        if (ok) {
            c.value = n;
        } else {
            const double d = v.toDouble(&ok);
            if (!ok)
                return std::nullopt;
            c.value = d;
        }
    }
    return c;
}

bool FindCriterion::matches(const QVariant &columnValue) const
{
    if (columnValue.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::QDate:
        if (columnValue.typeId() == QMetaType::QDate)
            return columnValue.toDate() == value.toDate();
        // Only midnight meets a date: 2026-05-14 00:00 does, 08:30 that day does not.
        if (columnValue.typeId() == QMetaType::QDateTime)
            return columnValue.toDateTime() == QDateTime(value.toDate(), QTime(0, 0));
        return parseCriterionDate(columnValue.toString()) == value.toDate();
    case QMetaType::QString:
        return columnValue.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
    default: {
        // Text columns take part if they read as numbers: "12" meets 12, "abc" meets nothing.
        bool ok = false;
        const double d = columnValue.typeId() == QMetaType::Bool ? (columnValue.toBool() ? 1 : 0)
                                                                 : columnValue.toDouble(&ok);
        if (columnValue.typeId() != QMetaType::Bool && !ok)
            return false;
        return d == value.toDouble();
    }
    }
}

} // namespace vanto
