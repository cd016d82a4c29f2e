#pragma once

#include <QByteArrayView>
#include <QString>

namespace vanto::admin {

// SQLite parses every definition of a file when it first reads it, also of
// tables the tool never reads, and holds each parsed (some 25 times its
// text); the file's definitions are therefore counted from its own pages
// first. The program's own schema is 64 objects and 13 KB.
constexpr int HouseholdSchemaObjects = 200;
constexpr qint64 HouseholdSchemaBytes = qint64(256) << 10;

struct SchemaSize
{
    qint64 objects = 0;
    qint64 bytes = 0;         // the catalogue's records, definitions included
    bool notDatabase = false; // no SQLite file header
    bool damaged = false;     // its pages do not form a catalogue
};

// Counts the entries of a database file's catalogue (sqlite_schema, the
// table b-tree on page 1) and the size of their records, from the file's
// bytes, without SQLite. Stops once over HouseholdSchemaObjects or
// HouseholdSchemaBytes; each page is visited once at most.
SchemaSize schemaSizeOf(QByteArrayView file);

// Why a file's catalogue is refused, or "" when it is within the bounds.
QString schemaSizeRefusal(const SchemaSize &size);

} // namespace vanto::admin
