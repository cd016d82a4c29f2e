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
    // A day view places every block after each change of its layout; most
    // stay where they are.
    if (twips == d->twips && d->placed)
        return;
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

// Places the block in pixels from its twips, and works out where its parts
// are drawn.
void QuivaEvent::applyGeometry()
{
    const int dpi = logicalDpiY();
    d->applying = true;
    setGeometry(twipsToPixels(d->twips, dpi));
    d->placed = true;
    const bool travel = d->arrangedAsTravel;
    d->arrowPixels = twipsToPixels(d->parts.arrow, dpi);
    d->bandPixels = twipsToPixels(d->parts.travelBackground, dpi);
    d->bandShown = travel && !d->parts.travelBackground.isEmpty();
    // A line cut off by the block's bottom edge is drawn only while its
    // capitals still show; a sliver of letter tops helps nobody.
    // Decided in twips, so blocks of one height look alike whatever their
    // pixel rounding.
    const int onePixel = qRound(pixelsToTwips(1, dpi));
    if (d->capHeight < 0)
        d->capHeight = fontMetrics().capHeight();
    const int capitals = qRound(pixelsToTwips(d->capHeight, dpi));
    for (int i = 0; i < LineCount; ++i) {
        const QRect r = d->parts.lines[std::size_t(i)];
        d->linePixels[std::size_t(i)] = twipsToPixels(r, dpi);
        d->lineShown[std::size_t(i)] = d->twips.height() - r.y() >= capitals + onePixel;
    }
    d->applying = false;
    update();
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
