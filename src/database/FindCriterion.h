#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vanto {

// A criterion of the form "column = value", as a result set's find takes it.
// The value is a number, a quoted text ('O''Brien'), or a date between "#"
// characters (#5-14-26#, #5/14/2026#, #2026-05-14#).
struct FindCriterion
{
    QString column;
    QVariant value; // qlonglong, double, QString or QDate

    static std::optional<FindCriterion> parse(const QString &text);
    // Whether a column value meets the criterion; Null never does.
    bool matches(const QVariant &columnValue) const;
};

// A date written month-day-year with "-" or "/"; a two-digit year 00-29 is
// taken as 20xx and 30-99 as 19xx.
QDate parseCriterionDate(const QString &text);

} // namespace vanto
