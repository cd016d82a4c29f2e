#pragma once

#include <QtGlobal>
#include <functional>

namespace vanto {

// Takes the body of an answer of the GPS data server block by block as it
// arrives; false: nothing more is wanted (the rest is not read).
using GpsBodySink = std::function<bool(const char *data, qint64 size)>;

} // namespace vanto
