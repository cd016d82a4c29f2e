/*
 * Turns the built-in SQLite schema into a list of tables with typed columns, and turns raw survey
 * values into the canonical texts that rows hold. The table list is made once, on first use, by
 * running the schema in a memory database and asking SQLite for the columns. canonicalValue
 * settles Null, bytes and text itself and passes the typed kinds to the parsers, which return one
 * fixed form or throw RefusedValue. sortRows relies on those forms: it reads numbers back from
 * them and compares the rest as plain text.
 */
#include "StoreTables.h"

#include "admin/SurveyFile.h"
#include "database/HouseholdTables.h"
#include "database/Sqlite.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vanto::admin {

namespace {

// Only the exact type names match, after trimming and upper-casing: " integer " is Integer, while
// INT or VARCHAR(20) falls through to Text.
StoreKind kindOf(const QString &declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t == QLatin1String("INTEGER"))
        return StoreKind::Integer;
    if (t == QLatin1String("REAL"))
        return StoreKind::Real;
    if (t == QLatin1String("BOOLEAN"))
        return StoreKind::Boolean;
    if (t == QLatin1String("DATE"))
        return StoreKind::Date;
    if (t == QLatin1String("TIME"))
        return StoreKind::Time;
    if (t == QLatin1String("DATETIME"))
        return StoreKind::DateTime;
    return StoreKind::Text;
}

QList<StoreTable> readTables()
{
    Connection db;
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    db.exec(schemaSql());
    QList<StoreTable> tables;
    for (const HouseholdTable &o : householdTables()) {
        StoreTable t;
        t.name = o.name;
        t.groupColumn = o.groupColumn;
        t.catalogueShared = o.catalogueShared;
        t.optional = o.optional;
        Statement info(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
        info.bind(1, t.name);
        while (info.step())
            t.columns.append({info.raw(0).toString(), kindOf(info.raw(1).toString())});
        tables.append(t);
    }
    return tables;
}

const char *const WrongKind = "a value of the wrong kind";

void checkFinite(double d)
{
    if (std::isnan(d))
        throw RefusedValue("not a number (NaN)");
    if (std::isinf(d))
        throw RefusedValue("an infinite number");
}

// Tries the text as a 64-bit integer first and as a double only after that, since doubles hold
// every whole number only up to 2^53: 9007199254740993 would lose its last digit. So "007" gives
// "7", "3.0" and "1e3" give "3" and "1000", and 3.5 is refused.
QVariant parsedInteger(const QVariant &raw)
{
    if (raw.typeId() == QMetaType::LongLong || raw.typeId() == QMetaType::Int)
        return QString::number(raw.toLongLong());
    bool ok = false;
    const QString text = raw.toString().trimmed();
    const qint64 whole = text.toLongLong(&ok);
    if (ok)
        return QString::number(whole);
    const double d = raw.typeId() == QMetaType::Double ? raw.toDouble() : text.toDouble(&ok);
    if (raw.typeId() == QMetaType::Double || ok)
        checkFinite(d);
    // Within 64 bits before converting: outside, the conversion is undefined.
    if ((ok || raw.typeId() == QMetaType::Double) && d >= -9.2e18 && d <= 9.2e18 &&
        d == double(qint64(d)))
        return QString::number(qint64(d));
    throw RefusedValue(WrongKind);
}

// Whole numbers, doubles and texts all end in realText, so 3, 3.0 and "3.00" are each stored as
// "3".
QVariant parsedReal(const QVariant &raw)
{
    if (raw.typeId() == QMetaType::LongLong || raw.typeId() == QMetaType::Int)
        return realText(double(raw.toLongLong()));
    bool ok = true;
    const double d =
        raw.typeId() == QMetaType::Double ? raw.toDouble() : raw.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw RefusedValue(WrongKind);
    checkFinite(d);
    return realText(d);
}

// Reads s[i] without a length check, so isStoredForm compares the size first and relies on && to
// stop there. The test against '9' turns away digits of other scripts, which isDigit accepts.
bool digitsAt(const QString &s, std::initializer_list<int> at)
{
    for (int i : at)
        if (!s[i].isDigit() || s[i].unicode() > '9')
            return false;
    return true;
}

// The stored forms themselves, checked without parsing everything again:
// nearly every value of a survey file is in them.
bool isStoredForm(const QString &s, StoreKind kind)
{
    auto timeAt = [&](int o) {
        return digitsAt(s, {o, o + 1, o + 3, o + 4, o + 6, o + 7}) &&
               s[o + 2] == QLatin1Char(':') && s[o + 5] == QLatin1Char(':') &&
               s.mid(o, 2).toInt() < 24 && s.mid(o + 3, 2).toInt() < 60 &&
               s.mid(o + 6, 2).toInt() < 60;
    };
    auto dateAt = [&]() {
        return digitsAt(s, {0, 1, 2, 3, 5, 6, 8, 9}) && s[4] == QLatin1Char('-') &&
               s[7] == QLatin1Char('-') &&
               QDate(s.left(4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt()).isValid();
    };
    switch (kind) {
    case StoreKind::Date:
        return s.size() == 10 && dateAt();
    case StoreKind::Time:
        return s.size() == 8 && timeAt(0);
    // The date fills positions 0 to 9, the space is at 10 and the time starts at 11, 19 characters
    // in all.
    case StoreKind::DateTime:
        return s.size() == 19 && s[10] == QLatin1Char(' ') && dateAt() && timeAt(11);
    default:
        return false;
    }
}

// Takes looser spellings and completes them: for a DateTime column "2024-03-05T8:05" gives
// "2024-03-05 08:05:00", and a bare "2024-03-05" gives midnight, "2024-03-05 00:00:00". A Date or
// Time column keeps just its own part of a text that has both.
QVariant parsedDateTime(const QString &text, StoreKind kind)
{
    if (isStoredForm(text, kind))
        return text;
    // Both halves are optional, so even an empty text matches; the switch below demands the part
    // that each kind needs.
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:(\d{4}-\d{2}-\d{2}))?(?:[ T]?(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        throw RefusedValue(WrongKind);
    const QString datePart = m.captured(1);
    const bool hasTime = !m.captured(2).isEmpty();
    QTime time(0, 0);
    if (hasTime) {
        time = QTime(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        if (!time.isValid())
            throw RefusedValue(WrongKind);
    }
    const QDate date = QDate::fromString(datePart, Qt::ISODate);
    if (!datePart.isEmpty() && !date.isValid())
        throw RefusedValue(WrongKind);
    switch (kind) {
    case StoreKind::Date:
        if (datePart.isEmpty())
            throw RefusedValue(WrongKind);
        return date.toString(Qt::ISODate);
    case StoreKind::Time:
        if (!hasTime)
            throw RefusedValue(WrongKind);
        return time.toString(QStringLiteral("HH:mm:ss"));
    default:
        if (datePart.isEmpty())
            throw RefusedValue(WrongKind);
        return date.toString(Qt::ISODate) + QLatin1Char(' ') +
               time.toString(QStringLiteral("HH:mm:ss"));
    }
}

} // namespace

// Built on the first call and not changed afterwards, so the references handed out here and by
// storeTable stay good while the program runs; StoreColumns holds on to one.
const QList<StoreTable> &storeTables()
{
    static const QList<StoreTable> tables = readTables();
    return tables;
}

const StoreTable &storeTable(const QString &name)
{
    for (const StoreTable &t : storeTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    throw std::invalid_argument("no such store table: " + name.toStdString());
}

int columnIndex(const StoreTable &table, const QString &column)
{
    // A row starts with the household number, so a column's place in a row is one more than in
    // table.columns: the first survey column is 1.
    if (column.compare(HouseholdColumn, Qt::CaseInsensitive) == 0)
        return 0;
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    throw std::invalid_argument("no such column: " + column.toStdString());
}

QString realText(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QVariant canonicalValue(const QVariant &raw, StoreKind kind)
{
    if (raw.isNull())
        return QVariant();
    // Bytes would come back from a store as text or a number: not the same.
    if (raw.typeId() == QMetaType::QByteArray)
        throw RefusedValue("a BLOB");
    // Text is kept as it stands, spaces and empty text included, so this comes before the step
    // that turns blank values into Null.
    if (kind == StoreKind::Text) {
        if (raw.typeId() == QMetaType::Double) {
            checkFinite(raw.toDouble());
            return realText(raw.toDouble());
        }
        const QString text = raw.toString();
        if (text.contains(QChar(0)))
            throw RefusedValue("a NUL character");
        return text;
    }
    if (raw.typeId() == QMetaType::QString && raw.toString().trimmed().isEmpty())
        return QVariant();
    switch (kind) {
    case StoreKind::Integer:
        return parsedInteger(raw);
    case StoreKind::Real:
        return parsedReal(raw);
    case StoreKind::Boolean: {
        if (raw.typeId() == QMetaType::QString) {
            const QString t = raw.toString().trimmed().toLower();
            if (t == QLatin1String("true"))
                return QStringLiteral("1");
            if (t == QLatin1String("false"))
                return QStringLiteral("0");
        }
        // Another number would be read back as 1: not what the file holds.
        QVariant n;
        // parsedInteger's own reason is replaced, so that 1.5 or "yes" is reported as a Boolean
        // other than 0 or 1, just like 2, which parses and then fails the check below.
        try {
            n = parsedInteger(raw);
        } catch (const RefusedValue &) {
            throw RefusedValue("a Boolean other than 0 or 1");
        }
        if (n.toString() != QLatin1String("0") && n.toString() != QLatin1String("1"))
            throw RefusedValue("a Boolean other than 0 or 1");
        return n;
    }
    default:
        if (raw.typeId() != QMetaType::QString)
            throw RefusedValue(WrongKind);
        return parsedDateTime(raw.toString(), kind);
    }
}

// Compares column by column until two values differ; rows equal throughout keep their order, as
// the sort is stable. Rows must hold canonical values and no more columns than the table plus
// Household_ID, because kindAt looks up the kind by position.
void sortRows(QList<StoreRow> &rows, const StoreTable &table)
{
    auto kindAt = [&](qsizetype i) {
        return i == 0 ? StoreKind::Integer : table.columns[i - 1].kind;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const StoreRow &a, const StoreRow &b) {
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
            const QVariant &x = a[i];
            const QVariant &y = b[i];
            if (x.isNull() != y.isNull())
                return x.isNull(); // Null first
            if (x.isNull())
                continue;
            const StoreKind k = kindAt(i);
            if (k == StoreKind::Integer || k == StoreKind::Boolean) {
                const qint64 p = x.toString().toLongLong(), q = y.toString().toLongLong();
                if (p != q)
                    return p < q;
            } else if (k == StoreKind::Real) {
                const double p = x.toString().toDouble(), q = y.toString().toDouble();
                if (p != q)
                    return p < q;
            } else {
                // By code unit, without regard to locale, so the order does not depend on the
                // machine's settings; the fixed date and time forms also fall in time order this
                // way.
                const int c = x.toString().compare(y.toString());
                if (c != 0)
                    return c < 0;
            }
        }
        return false;
    });
}

} // namespace vanto::admin
