#pragma once

#include <QString>
#include <stdexcept>

namespace vanto {

// Why the survey database could not be opened, in words for the household.
class DatabaseOpenError : public std::runtime_error
{
public:
    explicit DatabaseOpenError(const QString &message) : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace vanto

namespace vanto {

// The program asked for its database before one was installed: a fault of
// the program, never of the household's file.
class NoDatabaseError : public std::logic_error
{
public:
    NoDatabaseError()
        : std::logic_error("Internal error: the survey database was used before it was opened "
                           "(DEVanto::setInstance was never called).")
    {
    }
};

} // namespace vanto
