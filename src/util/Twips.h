#pragma once

#include "kit/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Windows keep their geometry in twips and convert with the screen's logical
// DPI by the same rule as the day view and event block controls (their kit's
// twipsToPixels), so a window and the controls in it agree to the pixel.
// Here only the shapes the controls do not need.
namespace vanto {

using qva::TwipsPerInch;
using qva::twipsToPixels;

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

} // namespace vanto
