/*
 * Gives the admin tests short database lookups and readable dates in failure messages.
 */
#pragma once

#include "QtPrinters.h"
#include "database/Sqlite.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <ostream>

// The first column of the first row of a query, or Null.
inline QVariant scalar(vanto::Connection &db, const QString &sql)
{
    vanto::Statement st(db, sql);
    return st.step() ? st.value(0) : QVariant();
}

inline int countOf(vanto::Connection &db, const QString &sql)
{
    // The query becomes a subquery, so it must be one SELECT without a closing semicolon.
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(sql)).toInt();
}

// GoogleTest finds this overload by the argument's type when it prints a value.
inline void PrintTo(const QDate &d, std::ostream *os)
{
    *os << d.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QDateTime &t, std::ostream *os)
{
    *os << t.toString(Qt::ISODate).toStdString();
}
