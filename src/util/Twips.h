#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// The program's one rule from twips (1/1440 inch) to pixels: windows keep
// their geometry in twips and convert with the screen's logical DPI,
// rounding as the day view and event block controls do, so a window and
// the controls in it agree to the pixel.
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

inline QPoint twipsToPixels(const QPoint &twips, int dpi)
{
    return QPoint(twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi));
}

inline QSize twipsToPixels(const QSize &twips, int dpi)
{
    return QSize(twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi));
}

inline QSize pixelsToTwips(const QSize &pixels, int dpi)
{
    return QSize(pixelsToTwips(pixels.width(), dpi), pixelsToTwips(pixels.height(), dpi));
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

} // namespace vanto
