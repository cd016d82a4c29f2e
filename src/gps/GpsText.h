#pragma once

#include <QCoreApplication>
#include <QString>

namespace vanto {

// Texts of the GPS parts that a person reads, through the translator, in
// the one context "Gps" wherever they are used.
struct GpsText
{
    Q_DECLARE_TR_FUNCTIONS(Gps)
};

} // namespace vanto
