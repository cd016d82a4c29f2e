#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

namespace vanto {

// Marks and words drawn over the map's layers (the picked point, a trip's
// points, its origin and destination). Map coordinates in degrees.
struct TrackingLayer
{
    struct Mark
    {
        QPointF pos;
        QColor color = Qt::red;
        int size = 12; // points
        bool triangle = true;
    };
    struct Word
    {
        QString text;
        QPointF pos;
        QColor color = Qt::blue;
    };

    // The one symbol of the layer: red, size 12.
    static Mark symbol(const QPointF &pos) { return {pos, QColor(255, 0, 0), 12, true}; }

    QList<Mark> marks;
    QList<Word> words; // drawn one twentieth of the view's height tall

    void clear()
    {
        marks.clear();
        words.clear();
    }
    bool isEmpty() const { return marks.isEmpty() && words.isEmpty(); }
};

} // namespace vanto
