#pragma once

#include <QLabel>

namespace qva {

// One text line of an event block. A text too long for the line ends in an
// ellipsis instead of being cut off mid-letter; text() stays the full caption.
class BlockLine : public QLabel
{
public:
    explicit BlockLine(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace qva
