#pragma once

#include <QRect>
#include <QtGlobal>

namespace qva {

// Geometry of the controls is kept in twips (1/1440 inch) so that it does not
// depend on the screen; only drawing converts to pixels.
constexpr int TwipsPerInch = 1440;

inline int twipsToPixels(int twips, int dpi)
{
    return qRound(double(twips) * dpi / TwipsPerInch);
}

inline float pixelsToTwips(qreal pixels, int dpi)
{
    return float(pixels * TwipsPerInch / dpi);
}

// Edges are rounded rather than sizes, so neighbours that touch in twips
// also touch in pixels.
inline QRect twipsToPixels(const QRect &twips, int dpi)
{
    const int left = twipsToPixels(twips.x(), dpi);
    const int top = twipsToPixels(twips.y(), dpi);
    const int right = twipsToPixels(twips.x() + twips.width(), dpi);
    const int bottom = twipsToPixels(twips.y() + twips.height(), dpi);
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

} // namespace qva
