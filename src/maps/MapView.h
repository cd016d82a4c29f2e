#pragma once

#include "MapExtent.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

namespace vanto {

// What the layers show and how they are labelled for a width of the view.
struct LabelRules
{
    bool streetsShown = false;
    bool plazasShown = false;
    int areaMaxLevel = 1; // areas whose "Label" is 1..areaMaxLevel are named
    int areaSize = 9;
    bool areaBold = false;
    int majorMaxLevel = 1; // major roads whose level field is 1..majorMaxLevel
    QString majorLevelField = QStringLiteral("Zoom");
    int majorSize = 11;
    QColor majorColor = QColor(255, 0, 0);
    int streetSize = 0; // 0: streets are not named
    int plazaSize = 0;  // 0: plazas are not named

    friend bool operator==(const LabelRules &, const LabelRules &) = default;
};

// The rules of the band that a view of `width` degrees falls in.
LabelRules labelRulesFor(double width);

// The main map's view: the full extent of the data, the extent shown and the
// rules that move it. Works on numbers only; the map widget draws what it
// says and shows the messages its answers call for.
class MapView
{
public:
    enum class Pan
    {
        Up,
        Down,
        Left,
        Right
    };

    static constexpr double MinZoomWidth = 0.001;
    static constexpr double ZoomInFactor = 0.35;
    static constexpr double ZoomOutFactor = 2.45;
    static constexpr double IndicateMaxWidth = 0.02;

    // The data's extent. The view starts at the full extent.
    void setDataExtent(const MapExtent &data);
    // The drawing area in pixels; extents are widened to its shape.
    void setViewport(const QSize &pixels);
    QSize viewport() const { return m_viewport; }

    MapExtent fullExtent() const;
    MapExtent extent() const { return m_extent; }
    // Shows `e` widened to the viewport's shape around its centre.
    void setExtent(const MapExtent &e);

    // Centres on `at` and shrinks to 0.35; false (and no change) when the
    // result would be narrower than 0.001 degrees.
    bool zoomIn(const QPointF &at);
    // Enlarges 2.45 times while the view is less high than the full extent;
    // otherwise shows the full extent and returns false.
    bool zoomOut();
    void fullView() { setExtent(m_data); }
    // Moves a third of the height or width; false (and no change) when the
    // view already reaches the full extent's edge on that side.
    bool pan(Pan direction);
    void centreAt(const QPointF &at);
    void moveBy(double dx, double dy) { setExtent(m_extent.movedBy(dx, dy)); }

    bool indicateAllowed() const { return m_extent.width() <= IndicateMaxWidth + 1e-12; }
    LabelRules labelRules() const { return labelRulesFor(m_extent.width()); }

    // Degrees per pixel, and conversions between the map and the viewport.
    double scale() const;
    QPointF toScreen(const QPointF &map) const;
    QPointF toMap(const QPointF &screen) const;

private:
    MapExtent fitted(const MapExtent &e) const;

    MapExtent m_data{0, 0, 1, 1};
    MapExtent m_extent{0, 0, 1, 1};
    // The extent last asked for, before it was widened to the viewport's
    // shape: a resize fits this one again rather than growing the view.
    MapExtent m_wanted{0, 0, 1, 1};
    QSize m_viewport{100, 100};
};

} // namespace vanto
