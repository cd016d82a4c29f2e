#pragma once

#include <QCoreApplication>
#include <QString>

namespace vanto {

// Texts of the GPS parts that a person reads, through the translator.
inline QString gpsTr(const char *text)
{
    return QCoreApplication::translate("Gps", text);
}

} // namespace vanto
