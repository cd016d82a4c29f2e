#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace vanto::admin {

// How the analysis store keeps a column. Every value travels between the
// survey file, the stores and the exports as one canonical text (or Null), so
// that both stores give the same audit and exports.
enum class StoreKind
{
    Integer,
    Real,
    Boolean,  // "0" / "1"
    Date,     // YYYY-MM-DD
    Time,     // HH:MM:SS
    DateTime, // YYYY-MM-DD HH:MM:SS
    Text      // text and the columns that keep what a person typed
};

struct StoreColumn
{
    QString name; // as in the survey file
    StoreKind kind = StoreKind::Text;
};

// One household table of the analysis store: the survey file's columns after a
// leading Household_ID.
struct StoreTable
{
    QString name;
    QList<StoreColumn> columns; // without Household_ID
    // The survey file's column naming the owning household; empty when every
    // row of the file is the household's (the GPS points).
    QString groupColumn;
    // Rows with no owner (<= 0 or Null) are the shipped catalogue: not loaded.
    bool catalogueShared = false;
    // A survey file made before the table was added lacks it.
    bool optional = false;
};

// A row as canonical texts: a Null QVariant or a QString per column.
using StoreRow = QList<QVariant>;

inline const QString HouseholdColumn = QStringLiteral("Household_ID");

// The household tables, in load order, with their columns read from the
// schema built into the tool.
const QList<StoreTable> &storeTables();
const StoreTable &storeTable(const QString &name);
int columnIndex(const StoreTable &table, const QString &column); // counts Household_ID as 0

// Why a value cannot be stored, as the words after "holds": "a value of the
// wrong kind", "a BLOB", "a Boolean other than 0 or 1", "a NUL character",
// "an infinite number", "not a number (NaN)", "invalid UTF-8".
class RefusedValue : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The canonical text of a survey file value for a column of this kind;
// Null for Null and for an empty text in a typed column. Throws RefusedValue
// when the value does not fit the kind, and for what one of the stores could
// not keep or give back alike: a text holding NUL (PostgreSQL's text cannot),
// an infinite number or NaN (they read back differently from each store), a
// BLOB, a Boolean other than 0 or 1.
QVariant canonicalValue(const QVariant &raw, StoreKind kind);

// Orders rows by their values, numbers as numbers, so that both stores list a
// table alike.
void sortRows(QList<StoreRow> &rows, const StoreTable &table);

// The shortest text that reads back as the same double.
QString realText(double d);

} // namespace vanto::admin
