#pragma once

#include <QStringList>

namespace vanto {

class Connection;

enum class IntegrityCheck
{
    // Every page read and every b-tree's structure checked, without matching
    // the indexes to their tables: the check at each start.
    Quick,
    // Indexes too: for the staff, who can wait.
    Full
};

// The problems SQLite finds in the open database, at most limit of them;
// empty when it is whole. Throws SqliteError when the engine cannot even
// read what it needs to check (a damaged schema, unreadable pages).
QStringList integrityProblems(Connection &conn, IntegrityCheck kind = IntegrityCheck::Quick,
                              int limit = 10);

} // namespace vanto
