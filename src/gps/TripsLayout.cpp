/*
 * Supplies the window's design size and one rectangle per control, all with the same font size.
 */
#include "TripsLayout.h"

namespace vanto::trips {

namespace {

constexpr int DesignFont = 8;

ElasticControl box(int left, int top, int width, int height)
{
    ElasticControl c;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.fontSize = DesignFont;
    return c;
}

} // namespace

QSize designWindowSize()
{
    return {8310, 6990};
}

QVector<ElasticControl> designControls()
{
    // Indexed by the Control enum, so a new enumerator needs its own box here.
    QVector<ElasticControl> c(ControlCount);
    c[Instructions] = box(240, 150, 7935, 1965);
    // The grid's caption heads its rectangle, as a grid's own caption does.
    c[GridCaption] = box(240, 2220, 7935, 255);
    // The top is the caption's 2220 plus its height 255; change them together.
    c[Grid] = box(240, 2475, 7935, 3060);
    c[AddTrip] = box(1200, 5760, 1335, 495);
    c[ShowTrip] = box(2685, 5760, 1335, 495);
    c[Quit] = box(5640, 5760, 1335, 495);
    return c;
}

} // namespace vanto::trips
