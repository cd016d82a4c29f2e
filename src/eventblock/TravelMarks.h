#pragma once

#include <QWidget>

namespace qva {

// The picture left of a travel block's text: a thin vertical line ending in
// a downward arrowhead, drawn to fit the picture's size.
class TravelArrow : public QWidget
{
public:
    explicit TravelArrow(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The borderless grey band behind a travel block's text.
class TravelBackground : public QWidget
{
public:
    explicit TravelBackground(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qva
