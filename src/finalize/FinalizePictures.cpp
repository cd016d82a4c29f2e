/*
 * Draws the arrow icons and the wrapped button captions of the daily calendar. Both are fitted to
 * the size at hand: the arrow by fractions of its width and height, the caption by shrinking its
 * font.
 */
#include "FinalizePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vanto::finalize {

QIcon arrowPicture(bool pointsRight, const QSize &size, const QColor &colour)
{
    const qreal ratio = 2.0; // sharp on high-density screens too
    // The pixmap has twice the pixels each way, but the painter still works in the asked size: 20
    // x 30 gives 40 x 60 pixels drawn in 20 x 30 coordinates.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal mid = h / 2;
    const qreal shaft = h * 0.16;
    // The smaller of the two limits keeps the head in proportion: at 20 x 30 it is min(11, 15) =
    // 11 long.
    const qreal head = qMin(w * 0.55, h * 0.5);
    QPainterPath path;
    // Drawn pointing right, mirrored for left.
    path.moveTo(w * 0.08, mid - shaft);
    path.lineTo(w * 0.92 - head, mid - shaft);
    path.lineTo(w * 0.92 - head, mid - h * 0.34);
    path.lineTo(w * 0.92, mid);
    path.lineTo(w * 0.92 - head, mid + h * 0.34);
    path.lineTo(w * 0.92 - head, mid + shaft);
    path.lineTo(w * 0.08, mid + shaft);
    path.closeSubpath();
    if (!pointsRight) {
        QTransform mirror;
        // Together the two steps map x to w - x, so the tip at 0.92 w lands at 0.08 w.
        mirror.translate(w, 0);
        mirror.scale(-1, 1);
        path = mirror.map(path);
    }
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPath(path);
    p.end();
    return QIcon(pm);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the button without its caption, which is then drawn wrapped below.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A caption that does not fit at the button's font is drawn smaller
    // rather than cut off.
    const QRect box = inner.adjusted(2, 0, -2, 0);
    const QString text = caption.simplified();
    QFont f = font();
    // The font shrinks a point at a time and stops at 6, where the caption is drawn even if it
    // still does not fit.
    while (f.pointSize() > 6 && !box.contains(QFontMetrics(f).boundingRect(
                                    box, Qt::AlignCenter | Qt::TextWordWrap, text))) {
        f.setPointSize(f.pointSize() - 1);
    }
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace vanto::finalize
