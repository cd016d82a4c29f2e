/*
 * Does the arithmetic of the main map's view, without drawing. Zooms and moves go through
 * setExtent(), which keeps the extent asked for and derives the shown one with fitted(), so the
 * picture has the viewport's shape. Limits are checked against the full extent fitted to the same
 * viewport.
 */
#include "MapView.h"

#include <cmath>

namespace vanto {

namespace {
// Comparisons of extents computed along different paths.
constexpr double Eps = 1e-9;
} // namespace

LabelRules labelRulesFor(double w)
{
    // The lists below follow the member order of LabelRules, so a change there must be carried
    // through here. At 0.02 streets are still named, at size 6; at 0.03 they are drawn without
    // names.
    LabelRules r;
    const QColor darkRed(128, 0, 0);
    if (w < 0.009) {
        r = {true, true, 4, 12, true, 4, QStringLiteral("Zoom"), 10, darkRed, 7, 9};
    } else if (w <= 0.02) {
        r = {true, true, 4, 10, true, 4, QStringLiteral("Zoom"), 9, darkRed, 6, 8};
    } else if (w <= 0.04) {
        r = {true, true, 3, 10, true, 3, QStringLiteral("Zoom"), 9, darkRed, 0, 7};
    } else if (w <= 0.1) {
        r = {true, false, 2, 9, true, 2, QStringLiteral("Zoom"), 8, darkRed, 0, 0};
    } else {
        r = {false, false, 1, 9, false, 1, QStringLiteral("ZOOM"), 11, QColor(255, 0, 0), 0, 0};
    }
    return r;
}

void MapView::setDataExtent(const MapExtent &data)
{
    m_data = data;
    fullView();
}

void MapView::setViewport(const QSize &pixels)
{
    // At least one pixel each way, because fitted() and the conversions divide by these.
    m_viewport = QSize(std::max(1, pixels.width()), std::max(1, pixels.height()));
    m_extent = fitted(m_wanted);
}

// East-west degrees are drawn shorter than north-south ones, by the cosine
// of the data's middle latitude, so the towns keep their shape.
static double xShrink(const MapExtent &data)
{
    return std::cos(data.centre().y() * M_PI / 180.0);
}

MapExtent MapView::fitted(const MapExtent &e) const
{
    const double k = xShrink(m_data);
    const double want = double(m_viewport.width()) / m_viewport.height(); // screen width / height
    // Only one side grows, so all of `e` stays in view. With k = 0.5, a viewport of 200 x 100 and
    // an extent of 1 x 1, have is 0.5 and want is 2: the width becomes 1 * 2 / 0.5 = 4.
    const double have = e.width() * k / e.height();
    if (have < want)
        return MapExtent::around(e.centre(), e.height() * want / k, e.height());
    return MapExtent::around(e.centre(), e.width(), e.width() * k / want);
}

MapExtent MapView::fullExtent() const
{
    return fitted(m_data);
}

void MapView::setExtent(const MapExtent &e)
{
    m_wanted = e;
    m_extent = fitted(e);
}

bool MapView::zoomIn(const QPointF &at)
{
    const MapExtent e =
        MapExtent::around(at, m_extent.width() * ZoomInFactor, m_extent.height() * ZoomInFactor);
    // A width of 0.003 may shrink to 0.00105, but 0.0028 would give 0.00098 and is refused.
    if (e.width() < MinZoomWidth - Eps)
        return false;
    setExtent(e);
    return true;
}

bool MapView::zoomOut()
{
    const MapExtent full = fullExtent();
    // The step is not cut off at the full extent: half its height becomes 1.225 times it, and the
    // next call returns to the full view.
    if (m_extent.height() < full.height() - Eps) {
        setExtent(m_extent.scaled(ZoomOutFactor));
        return true;
    }
    fullView();
    return false;
}

bool MapView::pan(Pan direction)
{
    const MapExtent full = fullExtent();
    switch (direction) {
    case Pan::Up:
        if (m_extent.top >= full.top - Eps)
            return false;
        moveBy(0, m_extent.height() / 3);
        return true;
    case Pan::Down:
        if (m_extent.bottom <= full.bottom + Eps)
            return false;
        moveBy(0, -m_extent.height() / 3);
        return true;
    case Pan::Left:
        if (m_extent.left <= full.left + Eps)
            return false;
        moveBy(-m_extent.width() / 3, 0);
        return true;
    case Pan::Right:
        if (m_extent.right >= full.right - Eps)
            return false;
        moveBy(m_extent.width() / 3, 0);
        return true;
    }
    return false;
}

void MapView::centreAt(const QPointF &at)
{
    setExtent(MapExtent::around(at, m_extent.width(), m_extent.height()));
}

double MapView::scale() const
{
    return m_extent.height() / m_viewport.height();
}

QPointF MapView::toScreen(const QPointF &map) const
{
    // Latitude grows upwards and pixels downwards, hence top minus y.
    return {(map.x() - m_extent.left) / m_extent.width() * m_viewport.width(),
            (m_extent.top - map.y()) / m_extent.height() * m_viewport.height()};
}

QPointF MapView::toMap(const QPointF &screen) const
{
    return {m_extent.left + screen.x() / m_viewport.width() * m_extent.width(),
            m_extent.top - screen.y() / m_viewport.height() * m_extent.height()};
}

} // namespace vanto
