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
