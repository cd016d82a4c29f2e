#pragma once

#include "util/class_Elastic.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Where the daily calendar's controls lie, in twips, at its design size and
// at any other size of the window.
namespace vanto::finalize {

struct DesignControl
{
    QString name;
    // Left, top, width, height in its container (the scaled area, or the top
    // panel for the controls it holds).
    QRect twips;
    // Whole points; 0 for a control whose font is not scaled (the day views).
    int fontSize = 0;
};

// The window's outer size as laid out: 10530 x 8235 twips.
QSize designWindowSize();
// Every scaled control in the order the resizing keeps them.
const QVector<DesignControl> &designControls();
// The same as the resizing records them.
QVector<ElasticControl> designElasticControls();

// The area that holds the scaled controls lies inside the window's frame,
// menu bar and status bar; the resizing reads its size as the outer size
// less the 400 twips it leaves for the frame.
QSize outerSizeOfArea(const QSize &areaTwips);

// Each control's rectangle (twips) when the scaled area has the given size,
// or the design rectangles when the area is too small for the ratios. Index
// as designControls().
QVector<QRect> layoutForArea(const QSize &areaTwips);

} // namespace vanto::finalize
