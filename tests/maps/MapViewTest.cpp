/*
 * Exercises the map view's arithmetic without a window or map file: fitting an extent to the
 * viewport, zooming, panning, converting points, and choosing label rules by width. The tests set
 * a data extent and a viewport, put the view at a known extent, make a move and compare the
 * result. The moves also return whether they were carried out, and both the answer and the extent
 * left behind are checked.
 */
#include "maps/MapView.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

// A square-ish study area on a viewport of the same shape after the
// east-west shrink, so the full extent is the data extent.
MapView squareView(const MapExtent &data = {-121.80, 38.50, -121.62, 38.64})
{
    MapView v;
    v.setDataExtent(data);
    // A degree of longitude is shorter than one of latitude by the cosine of the latitude. Here
    // the centre is at 38.57, the cosine about 0.782, and 0.18 by 0.14 degrees gives a viewport of
    // 1005 by 1000 pixels. Rounding to whole pixels can shift the fit slightly, so the tests
    // compare with fullExtent() and not with the data.
    const double k = std::cos(data.centre().y() * M_PI / 180.0);
    v.setViewport(QSize(int(std::lround(1000 * data.width() * k / data.height())), 1000));
    return v;
}

// A view `width` degrees wide around `centre`; its height follows the
// viewport's shape.
MapExtent viewOf(const QPointF &centre, double width)
{
    // The height is given far too small on purpose, so that the width decides the fit and is kept
    // exactly.
    return MapExtent::around(centre, width, width * 1e-3);
}

TEST(MapLabelBandsTest, EachWidthFallsInItsBand)
{
    // The widths sit in pairs on both sides of each limit. 0.0090 already belongs to the second
    // band, whereas 0.0200, 0.0400 and 0.1000 still belong to the band that ends there.
    const QColor darkRed(128, 0, 0), red(255, 0, 0);
    const struct
    {
        double width;
        LabelRules rules;
    } cases[] = {
        {0.0010, {true, true, 4, 12, true, 4, "Zoom", 10, darkRed, 7, 9}},
        {0.0089, {true, true, 4, 12, true, 4, "Zoom", 10, darkRed, 7, 9}},
        {0.0090, {true, true, 4, 10, true, 4, "Zoom", 9, darkRed, 6, 8}},
        {0.0200, {true, true, 4, 10, true, 4, "Zoom", 9, darkRed, 6, 8}},
        {0.0201, {true, true, 3, 10, true, 3, "Zoom", 9, darkRed, 0, 7}},
        {0.0400, {true, true, 3, 10, true, 3, "Zoom", 9, darkRed, 0, 7}},
        {0.0401, {true, false, 2, 9, true, 2, "Zoom", 8, darkRed, 0, 0}},
        {0.1000, {true, false, 2, 9, true, 2, "Zoom", 8, darkRed, 0, 0}},
        {0.1001, {false, false, 1, 9, false, 1, "ZOOM", 11, red, 0, 0}},
        {0.5000, {false, false, 1, 9, false, 1, "ZOOM", 11, red, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labelRulesFor(c.width), c.rules) << "width " << c.width;
}

TEST(MapViewTest, StartsAtTheFullExtentFittedToTheViewport)
{
    MapView v;
    // So close to the equator the east-west shrink hardly counts: 0.1 degrees over 100 pixels of
    // height makes the 200 pixels of width about 0.2 degrees.
    v.setDataExtent({0, 0, 0.1, 0.1});
    v.setViewport(QSize(200, 100));
    const MapExtent full = v.fullExtent();
    EXPECT_EQ(v.extent(), full);
    EXPECT_NEAR(full.height(), 0.1, 1e-12) << "the taller side is kept";
    EXPECT_GT(full.width(), 0.1) << "the other side widens to the viewport's shape";
    EXPECT_NEAR(full.centre().x(), 0.05, 1e-12);
}

TEST(MapViewTest, ZoomInCentresOnTheClickAndStopsBelowAThousandthOfADegree)
{
    MapView v = squareView();
    const QPointF at(-121.74, 38.545);
    const struct
    {
        double width;
        bool zooms;
    } cases[] = {{0.1, true}, {0.003, true}, {0.0029, true}, {0.0028, false}, {0.002, false}};
    // A zoom keeps 0.35 of the width and is refused if the result would be under 0.001. From
    // 0.0029 it gives 0.001015 and goes ahead; from 0.0028 it would give 0.00098.
    for (const auto &c : cases) {
        v.setExtent(viewOf(QPointF(-121.7, 38.56), c.width));
        const MapExtent before = v.extent();
        EXPECT_EQ(v.zoomIn(at), c.zooms) << "width " << c.width;
        if (c.zooms) {
            EXPECT_NEAR(v.extent().width(), before.width() * 0.35, 1e-12);
            EXPECT_NEAR(v.extent().centre().x(), at.x(), 1e-12);
            EXPECT_NEAR(v.extent().centre().y(), at.y(), 1e-12);
        } else {
            EXPECT_EQ(v.extent(), before) << "a refused zoom keeps the extent";
        }
    }
}

TEST(MapViewTest, ZoomOutOvershootsOnceThenShowsTheFullView)
{
    MapView v = squareView();
    const MapExtent full = v.fullExtent();
    v.setExtent(full.scaled(0.5));
    EXPECT_TRUE(v.zoomOut());
    // Half the full height grows by a factor of 2.45 to 1.225 times the full height, so a single
    // step may pass the full view.
    EXPECT_NEAR(v.extent().height(), full.height() * 1.225, 1e-9) << "not clamped";
    // False here does not mean that nothing moved: the view goes back to the full extent, unlike a
    // refused zoom in, which leaves it alone.
    EXPECT_FALSE(v.zoomOut()) << "\"Cannot zoom out any further\"";
    EXPECT_EQ(v.extent(), full);
    EXPECT_FALSE(v.zoomOut()) << "at the full view too";
    EXPECT_EQ(v.extent(), full);

    v.setExtent(full.scaled(0.01));
    v.fullView();
    EXPECT_EQ(v.extent(), full);
}

TEST(MapViewTest, PansByAThirdUntilTheEdgeIsReached)
{
    MapView v = squareView();
    const MapExtent full = v.fullExtent();
    // At the full view every edge is reached.
    for (auto d : {MapView::Pan::Up, MapView::Pan::Down, MapView::Pan::Left, MapView::Pan::Right})
        EXPECT_FALSE(v.pan(d));
    EXPECT_EQ(v.extent(), full);

    // A view a third of the full size in the lower left corner.
    const double w = full.width() / 3, h = full.height() / 3;
    v.setExtent({full.left, full.bottom, full.left + w, full.bottom + h});
    EXPECT_FALSE(v.pan(MapView::Pan::Left));
    EXPECT_FALSE(v.pan(MapView::Pan::Down));
    int ups = 0;
    // The loop ends because pan() returns false at the edge. A step is a third of the view, a
    // ninth of the full height, and two thirds of the height lie above, which makes six steps.
    while (v.pan(MapView::Pan::Up))
        ++ups;
    EXPECT_EQ(ups, 6) << "two thirds of the height, a third of the view at a time";
    // The tolerance allows for the rounding that six added steps build up.
    EXPECT_GE(v.extent().top, full.top - 1e-9);
    int rights = 0;
    while (v.pan(MapView::Pan::Right))
        ++rights;
    EXPECT_EQ(rights, 6);
    const MapExtent before = v.extent();
    EXPECT_FALSE(v.pan(MapView::Pan::Right));
    EXPECT_EQ(v.extent(), before) << "a refused move keeps the extent";
    // Being stopped at one edge must not block the way back.
    EXPECT_TRUE(v.pan(MapView::Pan::Left));
    EXPECT_NEAR(v.extent().left, before.left - w / 3, 1e-12);
}

TEST(MapViewTest, IndicateNeedsAViewAtMostTwoHundredthsOfADegreeWide)
{
    MapView v = squareView();
    const struct
    {
        double width;
        bool allowed;
    } cases[] = {{0.03, false}, {0.0201, false}, {0.02, true}, {0.005, true}};
    for (const auto &c : cases) {
        v.setExtent(viewOf(QPointF(-121.74, 38.545), c.width));
        // Confirms that fitting to the viewport kept the width; otherwise the limit of 0.02, which
        // is itself allowed, would be tested with another number.
        EXPECT_NEAR(v.extent().width(), c.width, 1e-12);
        EXPECT_EQ(v.indicateAllowed(), c.allowed) << "width " << c.width;
    }
}

TEST(MapViewTest, ScreenAndMapPointsConvertBothWays)
{
    MapView v = squareView();
    v.setExtent(viewOf(QPointF(-121.74, 38.545), 0.01));
    const MapExtent e = v.extent();
    // Screen y runs downwards and latitude upwards, so the top left of the extent is the origin
    // and the bottom right lands on the viewport's full size.
    EXPECT_EQ(v.toScreen(QPointF(e.left, e.top)), QPointF(0, 0));
    const QPointF corner = v.toScreen(QPointF(e.right, e.bottom));
    EXPECT_NEAR(corner.x(), v.viewport().width(), 1e-6);
    EXPECT_NEAR(corner.y(), v.viewport().height(), 1e-6);
    const QPointF p(-121.7412, 38.5446);
    const QPointF back = v.toMap(v.toScreen(p));
    EXPECT_NEAR(back.x(), p.x(), 1e-12);
    EXPECT_NEAR(back.y(), p.y(), 1e-12);
}

} // namespace
