#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

// The program's one rule between twips (1/1440 inch), in which window
// layouts are kept, and pixels, in which widgets are placed: the screen's
// logical DPI, rounded to the nearest pixel (15 twips per pixel at 96 DPI).
namespace vanto {

constexpr int TwipsPerInch = 1440;

inline int twipsToPixels(int twips, int dpi)
{
    return qRound(double(twips) * dpi / TwipsPerInch);
}

inline int pixelsToTwips(int pixels, int dpi)
{
    return qRound(double(pixels) * TwipsPerInch / dpi);
}

inline QSize twipsToPixels(const QSize &twips, int dpi)
{
    return {twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi)};
}

inline QSize pixelsToTwips(const QSize &pixels, int dpi)
{
    return {pixelsToTwips(pixels.width(), dpi), pixelsToTwips(pixels.height(), dpi)};
}

// Edges are rounded rather than sizes, so controls that touch in twips also
// touch in pixels.
inline QRect twipsToPixels(const QRect &twips, int dpi)
{
    const int left = twipsToPixels(twips.x(), dpi);
    const int top = twipsToPixels(twips.y(), dpi);
    const int right = twipsToPixels(twips.x() + twips.width(), dpi);
    const int bottom = twipsToPixels(twips.y() + twips.height(), dpi);
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

} // namespace vanto
