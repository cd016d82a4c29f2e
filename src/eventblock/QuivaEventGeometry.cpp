#include "QuivaEvent.h"

#include "QuivaEventPrivate.h"
#include "kit/Twips.h"

#include <QResizeEvent>

using namespace qva;

QRect QuivaEvent::twipsGeometry() const
{
    return d->twips;
}

void QuivaEvent::setTwipsGeometry(const QRect &twips)
{
    const bool resized = twips.size() != d->twips.size();
    d->twips = twips;
    if (resized)
        arrange();
    applyGeometry();
}

QRect QuivaEvent::lineGeometry(int line) const
{
    if (line < 1 || line > LineCount)
        return QRect();
    return d->parts.lines[std::size_t(line - 1)];
}
QRect QuivaEvent::arrowGeometry() const
{
    return d->parts.arrow;
}
QRect QuivaEvent::travelBackgroundGeometry() const
{
    return d->parts.travelBackground;
}
bool QuivaEvent::travelMarksVisible() const
{
    return d->arrangedAsTravel;
}

void QuivaEvent::arrange()
{
    d->arrangedAsTravel = d->travel();
    arrangeBlock(d->parts, d->arrangedAsTravel, d->twips.width(), d->twips.height());
}

// Places the block and its parts in pixels from their twips.
void QuivaEvent::applyGeometry()
{
    const int dpi = logicalDpiY();
    const QRect own(QPoint(0, 0), d->twips.size());
    d->applying = true;
    setGeometry(twipsToPixels(d->twips, dpi));
    const bool travel = d->arrangedAsTravel;
    d->arrow->setGeometry(twipsToPixels(d->parts.arrow, dpi));
    d->arrow->setVisible(travel);
    d->travelBackground->setGeometry(twipsToPixels(d->parts.travelBackground, dpi));
    d->travelBackground->setVisible(travel && !d->parts.travelBackground.isEmpty());
    // A line cut off by the block's bottom edge is drawn only while its
    // capitals still show; a sliver of letter tops helps nobody.
    // Decided in twips, so blocks of one height look alike whatever their
    // pixel rounding.
    const int onePixel = qRound(pixelsToTwips(1, dpi));
    for (int i = 0; i < LineCount; ++i) {
        QLabel *line = d->lines[i];
        const QRect r = d->parts.lines[i];
        line->setGeometry(twipsToPixels(r, dpi));
        const int capitals = qRound(pixelsToTwips(line->fontMetrics().capHeight(), dpi));
        line->setVisible(d->twips.height() - r.y() >= capitals + onePixel);
    }
    d->applying = false;
}

// A host that sizes the block in pixels gets its twips worked back from them.
void QuivaEvent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (d->applying)
        return;
    const int dpi = logicalDpiY();
    if (twipsToPixels(d->twips, dpi).size() == event->size())
        return;
    d->twips.setWidth(qRound(pixelsToTwips(event->size().width(), dpi)));
    d->twips.setHeight(qRound(pixelsToTwips(event->size().height(), dpi)));
    arrange();
    applyGeometry();
}

void QuivaEvent::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (d->applying)
        return;
    const int dpi = logicalDpiY();
    if (twipsToPixels(d->twips, dpi).topLeft() == event->pos())
        return;
    d->twips.moveTo(qRound(pixelsToTwips(event->pos().x(), dpi)),
                    qRound(pixelsToTwips(event->pos().y(), dpi)));
}
