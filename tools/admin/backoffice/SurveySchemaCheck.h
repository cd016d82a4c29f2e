#pragma once

#include <QString>

namespace vanto {
class Connection;
}

namespace vanto::admin {

// The limits a household's file is read under: no text, blob or row longer,
// no statement longer and no expression deeper. A survey row is a few
// hundred bytes.
constexpr int HouseholdValueBytes = 1 << 20;
constexpr int HouseholdSqlBytes = 100000;
constexpr int HouseholdExpressionDepth = 100;

// Turns on SQLite's defences for a database nobody vouches for, before the
// file is read: defensive mode, schema functions not trusted, no triggers or
// views, cell size checks, and the limits above.
void defendAgainstFile(Connection &db);

struct SchemaCheck
{
    QString reason; // empty when the file has the program's schema
    bool ok() const { return reason.isEmpty(); }
};

// Compares the file's definitions of the tables the tool reads (and of their
// indexes and triggers) with the program's own, from the catalogue alone:
// nothing of the file is evaluated. Tables the tool does not read are left
// alone.
SchemaCheck compareSchema(Connection &db);

} // namespace vanto::admin
