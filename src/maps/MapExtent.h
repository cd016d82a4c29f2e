/*
 * Holds a map rectangle as plain values; scaling or moving returns a new rectangle and leaves the
 * old one unchanged.
 */
#pragma once

#include <QPointF>
#include <QRectF>

namespace vanto {

// A rectangle of the map in degrees: x longitude (east), y latitude (north).
struct MapExtent
{
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    QPointF centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    // True also for a default rectangle and for one whose edges are swapped.
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    bool contains(const QPointF &p) const
    {
        // Points on the edges count as inside.
        return p.x() >= left && p.x() <= right && p.y() >= bottom && p.y() <= top;
    }

    static MapExtent around(const QPointF &centre, double width, double height)
    {
        return {centre.x() - width / 2, centre.y() - height / 2, centre.x() + width / 2,
                centre.y() + height / 2};
    }
    // The centre stays in place: a side from 0 to 10 becomes -5 to 15 with factor 2, and 2.5 to
    // 7.5 with factor 0.5.
    MapExtent scaled(double factor) const
    {
        return around(centre(), width() * factor, height() * factor);
    }
    MapExtent movedBy(double dx, double dy) const
    {
        return {left + dx, bottom + dy, right + dx, top + dy};
    }

    friend bool operator==(const MapExtent &, const MapExtent &) = default;
};

} // namespace vanto
