#pragma once

#include "MapView.h"
#include "TrackingLayer.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

namespace vanto {

class MapLayers;

// A map on screen: draws the layers of a MapLayers for its MapView into a
// cached picture, the tracking layer over it, and reports clicks in map
// coordinates. The main map and the navigation map are both MapCanvas.
class MapCanvas : public QWidget
{
    Q_OBJECT
public:
    enum class Role
    {
        Main,
        Navigation
    };

    explicit MapCanvas(Role role, QWidget *parent = nullptr);

    void setData(const MapLayers *data);
    MapView &view() { return m_view; }
    const MapView &view() const { return m_view; }
    TrackingLayer &tracking() { return m_tracking; }

    // The extent the navigation map outlines in red.
    void setOutlined(const MapExtent &e);
    // Dragging with the right button moves the map.
    void setRightDragPans(bool on) { m_rightDragPans = on; }
    // The cursor shown over the map when it is not busy.
    void setMapCursor(const QCursor &c);

    // Redraws the layers (after the view changed).
    void refresh();
    // Redraws only the tracking layer over the kept picture.
    void refreshTracking() { update(); }

    QSize sizeHint() const override { return {480, 360}; }

Q_SIGNALS:
    // A press of a mouse button on the map, in map coordinates. A right press
    // that starts a drag pan is not reported.
    void MouseDown(QPointF mapPoint, Qt::MouseButton button);
    // After the layers were drawn anew.
    void AfterLayerDraw();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void render();

    Role m_role;
    const MapLayers *m_data = nullptr;
    MapView m_view;
    TrackingLayer m_tracking;
    MapExtent m_outlined;
    QImage m_picture;
    bool m_dirty = true;
    bool m_rightDragPans = false;
    bool m_dragging = false;
    QPointF m_dragFrom;
    QPointF m_dragOffset;
    QCursor m_cursor;
};

} // namespace vanto
