#pragma once

#include "DatabaseOpenError.h"

namespace vanto {

// The file is an SQLite database whose pages cannot all be read or whose
// structure is broken: damaged, not foreign. Told apart so the program can
// offer a copy instead of sending the household away.
class DatabaseDamagedError : public DatabaseOpenError
{
public:
    DatabaseDamagedError(const QString &message, const QString &path, const QString &problem)
        : DatabaseOpenError(message), m_path(path), m_problem(problem)
    {
    }
    QString path() const { return m_path; }
    // What SQLite found, for the log; not for the household.
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_problem;
};

} // namespace vanto
