#pragma once

#include <QString>

namespace vanto {

// The font the map's labels and the tracking layer's words are drawn in:
// Liberation Sans, metric-compatible with Arial.
inline QString mapLabelFontFamily()
{
    return QStringLiteral("Liberation Sans");
}

} // namespace vanto
