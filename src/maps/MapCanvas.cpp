/*
 * Shows a map by drawing its layers into a cached picture and copying that picture on each paint.
 * Changes of data, outline or size call refresh, which marks the picture dirty; the next
 * paintEvent renders it and draws the tracking layer on top. A right-button drag shifts the
 * picture only, and the view moves on release. The MapLayers object is not owned and has to
 * outlive its use here.
 */
#include "MapCanvas.h"

#include "MapReader.h"
#include "TrackingPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace vanto {

MapCanvas::MapCanvas(Role role, QWidget *parent) : QWidget(parent), m_role(role)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(role == Role::Main ? QSize(240, 180) : QSize(120, 90));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// With null the old view extent is kept and the next picture is plain white.
void MapCanvas::setData(const MapLayers *data)
{
    m_data = data;
    if (data)
        m_view.setDataExtent(data->extent());
    refresh();
}

void MapCanvas::setOutlined(const MapExtent &e)
{
    m_outlined = e;
    refresh();
}

void MapCanvas::setMapCursor(const QCursor &c)
{
    m_cursor = c;
    setCursor(c);
}

void MapCanvas::refresh()
{
    m_dirty = true;
    update();
}

void MapCanvas::render()
{
    m_picture = QImage(m_view.viewport(), QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    if (m_data) {
        QPainter p(&m_picture);
        if (m_role == Role::Main) {
            // Busy while the layers draw; the map's own cursor after the last.
            setCursor(Qt::WaitCursor);
            m_data->drawLayers(p, m_view);
            setCursor(m_cursor);
        } else {
            m_data->drawNavigation(p, m_view, m_outlined);
        }
    }
    m_dirty = false;
    if (m_role == Role::Main)
        Q_EMIT AfterLayerDraw();
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    if (m_dirty || m_picture.size() != m_view.viewport())
        render();
    QPainter p(this);
    if (m_dragging) {
        // The widget is marked opaque, so Qt does not clear the strip that the shifted picture
        // uncovers.
        p.fillRect(rect(), Qt::white);
        p.drawImage(m_dragOffset, m_picture);
        return;
    }
    p.drawImage(0, 0, m_picture);
    drawTracking(p, m_view, m_tracking);
}

void MapCanvas::resizeEvent(QResizeEvent *)
{
    m_view.setViewport(size());
    refresh();
}

void MapCanvas::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && m_rightDragPans) {
        m_dragging = true;
        m_dragFrom = e->position();
        m_dragOffset = QPointF();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    Q_EMIT MouseDown(m_view.toMap(e->position()), e->button());
}

void MapCanvas::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    m_dragOffset = e->position() - m_dragFrom;
    update();
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_dragging || e->button() != Qt::RightButton)
        return;
    m_dragging = false;
    const QPointF d = e->position() - m_dragFrom;
    const double s = m_view.extent().width() / m_view.viewport().width();
    // The view moves against the drag, and y has the other sign because screen y grows downwards
    // and latitude upwards. If 400 pixels show 0.2 degrees, dragging 100 pixels right moves the
    // view 0.05 degrees west.
    m_view.moveBy(-d.x() * s, d.y() * m_view.extent().height() / m_view.viewport().height());
    setCursor(m_cursor);
    refresh();
}

} // namespace vanto
