/*
 * Paints the program's icon and a picture of the weekly calendar with QPainter.
 * WeeklyCalendarPicture asks the installed maker first and falls back to drawnWeek, which lays out
 * title bar, menus, tool strip and eight columns from the wanted size and then puts the sample
 * blocks on them. The sizes of the bars are shares of the height while gaps and margins are fixed
 * pixels, so small sizes lose proportionally more room to them.
 */
#include "ShellArt.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

namespace vanto {

namespace {

// The picture's texts, in the language the program is shown in.
QString art(const char *text)
{
    // Looks the text up at each call, so a picture drawn after a language change has the new
    // texts. The literals are marked with QT_TRANSLATE_NOOP under this same context, and the two
    // must agree.
    return QCoreApplication::translate("ShellArt", text);
}

const QColor canvasTeal(0, 128, 128); // the calendar canvas, &H00808000&
const QColor buttonFace(236, 233, 216);
const QColor blockFill(255, 255, 225);
const QColor blockLine(90, 90, 90);
const QColor selectedColumn(255, 255, 225);

struct Block
{
    int column;  // 0 = any day, 1..7 = Monday..Sunday
    // Hours are decimal, so 18.5 is half past six in the evening; any-day blocks leave both at 0
    // because they are stacked, not timed.
    double from; // hours
    double to;
    const char *text;
};

// Timed entries must stay within the hours 7 to 22 that drawnWeek shows, or their blocks would
// leave the column. Any-day entries are stacked in the order they have here.
const Block sampleWeek[] = {
    {0, 0, 0, QT_TRANSLATE_NOOP("ShellArt", "Haircut")},
    {0, 0, 0, QT_TRANSLATE_NOOP("ShellArt", "Buy a gift")},
    {1, 8, 17, QT_TRANSLATE_NOOP("ShellArt", "Work")},
    {2, 8, 17, QT_TRANSLATE_NOOP("ShellArt", "Work")},
    {3, 8, 17, QT_TRANSLATE_NOOP("ShellArt", "Work")},
    {4, 8, 17, QT_TRANSLATE_NOOP("ShellArt", "Work")},
    {5, 8, 13, QT_TRANSLATE_NOOP("ShellArt", "Work")},
    {5, 15, 17, QT_TRANSLATE_NOOP("ShellArt", "Grocery shopping")},
    {2, 18.5, 20, QT_TRANSLATE_NOOP("ShellArt", "Gym")},
    {4, 18.5, 20, QT_TRANSLATE_NOOP("ShellArt", "Gym")},
    {6, 9, 11, QT_TRANSLATE_NOOP("ShellArt", "Soccer practice")},
    {7, 10, 12, QT_TRANSLATE_NOOP("ShellArt", "Church")},
    {3, 19, 21.5, QT_TRANSLATE_NOOP("ShellArt", "Dinner with friends")},
};

// Leaves the painter with a black pen and the block's fill as brush, so whoever draws next must
// set its own.
void drawBlock(QPainter &p, const QRectF &r, const QString &text)
{
    p.setPen(QPen(blockLine, 1));
    p.setBrush(blockFill);
    p.drawRect(r);
    p.setPen(Qt::black);
    p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void drawToolStrip(QPainter &p, const QRectF &strip)
{
    p.fillRect(strip, buttonFace);
    const QRectF desc(strip.left() + 6, strip.top() + 5, strip.width() * 0.24, strip.height() - 10);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(desc);
    p.setPen(Qt::black);
    p.drawText(desc.adjusted(4, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               art("Work\n8:00 AM - 5:00 PM"));

    const char *buttons[] = {
        QT_TRANSLATE_NOOP("ShellArt", "Add"), QT_TRANSLATE_NOOP("ShellArt", "Cancel"),
        QT_TRANSLATE_NOOP("ShellArt", "Repeat"), QT_TRANSLATE_NOOP("ShellArt", "Split"),
        QT_TRANSLATE_NOOP("ShellArt", "Finalize")};
    qreal x = desc.right() + 12;
    // Buttons get their width from the strip's height, not from their text, so a long translation
    // does not widen them.
    const qreal w = strip.height() + 8;
    for (const char *b : buttons) {
        const QRectF r(x, strip.top() + 5, w, strip.height() - 10);
        p.setPen(QColor(150, 150, 150));
        p.setBrush(QColor(250, 250, 245));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, art(b));
        x += w + 6;
    }
    // Placed from the right edge, independent of where the buttons end. Its label is drawn with
    // the black pen left by the last button.
    const QRectF zoom(strip.right() - 70, strip.top() + strip.height() / 2 - 9, 40, 18);
    p.drawText(QRectF(zoom.left() - 40, zoom.top(), 36, 18), Qt::AlignRight | Qt::AlignVCenter,
               art("Zoom"));
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(zoom);
    p.setPen(Qt::black);
    p.drawText(zoom, Qt::AlignCenter, QStringLiteral("6  \u25be"));
}

QPixmap drawnWeek(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    // Without antialiasing the thin straight lines stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont small = p.font();
    // A picture 680 pixels high gets 20 pixel text; below 272 the text stays at 8 so that it can
    // still be made out.
    small.setPixelSize(qMax(8, size.height() / 34));
    p.setFont(small);

    const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1);
    const qreal titleH = size.height() * 0.07;
    const qreal menuH = size.height() * 0.06;
    const qreal stripH = size.height() * 0.16;

    // Title bar and menus, as the household will see them.
    p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), titleH), QColor(10, 36, 106));
    p.setPen(Qt::white);
    QFont bold = small;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(8, 0, frame.width(), titleH), Qt::AlignVCenter,
               art("Weekly Activities for Pat Example"));
    p.setFont(small);
    p.fillRect(QRectF(frame.left(), titleH, frame.width(), menuH), buttonFace);
    p.setPen(Qt::black);
    p.drawText(QRectF(10, titleH, frame.width(), menuH), Qt::AlignVCenter,
               art("File     Edit     Help"));
    drawToolStrip(p, QRectF(frame.left(), titleH + menuH, frame.width(), stripH));

    // The any-day column on the left, the teal canvas with the seven days.
    const qreal top = titleH + menuH + stripH + 6;
    const qreal bottom = size.height() - 6;
    const qreal anyW = size.width() * 0.13;
    const qreal gap = 4;
    // Starts 6 pixels after the any-day column, which itself starts at 6, and ends 6 pixels before
    // the right edge: 12 + 6 gives the 18.
    const QRectF canvas(anyW + 12, top, size.width() - anyW - 18, bottom - top);
    p.fillRect(canvas, canvasTeal);
    // Seven days need eight gaps, one on each outer side. At a picture width of 800 the canvas is
    // 678 wide, and (678 - 32) / 7 gives about 92 pixels for a day.
    const qreal dayW = (canvas.width() - 8 * gap) / 7;
    const qreal headH = small.pixelSize() + 6;
    const char *days[] = {
        QT_TRANSLATE_NOOP("ShellArt", "(Any Day)"), QT_TRANSLATE_NOOP("ShellArt", "Mon"),
        QT_TRANSLATE_NOOP("ShellArt", "Tue"),       QT_TRANSLATE_NOOP("ShellArt", "Wed"),
        QT_TRANSLATE_NOOP("ShellArt", "Thu"),       QT_TRANSLATE_NOOP("ShellArt", "Fri"),
        QT_TRANSLATE_NOOP("ShellArt", "Sat"),       QT_TRANSLATE_NOOP("ShellArt", "Sun")};

    // Maps a column number, as used in sampleWeek, to its rectangle. Column 0 lies outside the
    // teal canvas; day 1 starts one gap inside it, and each later day one day width plus one gap
    // further right.
    auto column = [&](int i) {
        if (i == 0)
            return QRectF(6, top, anyW, bottom - top);
        return QRectF(canvas.left() + gap + (i - 1) * (dayW + gap), top + gap, dayW,
                      canvas.height() - 2 * gap);
    };
    const qreal firstHour = 7, lastHour = 22;
    for (int i = 0; i < 8; ++i) {
        const QRectF c = column(i);
        // Column 3 is Wednesday, shown as the selected day.
        p.fillRect(c, i == 3 ? selectedColumn : buttonFace);
        p.setPen(QColor(120, 120, 120));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c);
        p.setPen(Qt::black);
        p.setFont(bold);
        p.drawText(QRectF(c.left(), c.top() + 1, c.width(), headH), Qt::AlignCenter, art(days[i]));
        p.setFont(small);
        // The any-day column has no time scale, so it gets no hour lines.
        if (i == 0)
            continue;
        p.setPen(QPen(QColor(200, 200, 190), 1, Qt::DotLine));
        const qreal body = c.height() - headH;
        // Lines fall at 8, 10 and so on to 20; the ends of the scale need none because the
        // column's own edges are there.
        for (int h = int(firstHour) + 1; h < lastHour; h += 2) {
            const qreal y = c.top() + headH + body * (h - firstHour) / (lastHour - firstHour);
            p.drawLine(QPointF(c.left() + 2, y), QPointF(c.right() - 2, y));
        }
    }

    // Counts the any-day blocks drawn so far, which gives each its place in the stack.
    int anyDayRow = 0;
    for (const Block &b : sampleWeek) {
        const QRectF c = column(b.column);
        QRectF r;
        if (b.column == 0) {
            const qreal h = headH * 2.2;
            r = QRectF(c.left() + 4, c.top() + headH + 4 + anyDayRow++ * (h + 4), c.width() - 8, h);
        } else {
            const qreal body = c.height() - headH;
            // The same scale as the hour lines, so blocks and lines agree. Work from 8 to 17 runs
            // from 1/15 to 10/15 of the body, as the scale covers 15 hours.
            const qreal y1 = c.top() + headH + body * (b.from - firstHour) / (lastHour - firstHour);
            const qreal y2 = c.top() + headH + body * (b.to - firstHour) / (lastHour - firstHour);
            r = QRectF(c.left() + 3, y1, c.width() - 6, y2 - y1);
        }
        drawBlock(p, r, art(b.text));
    }

    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::NoBrush);
    // The border comes last so that the bars filled before it do not cover it.
    p.drawRect(frame);
    return pm;
}

} // namespace

QPixmap CalendarIcon(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a share of the side, so one drawing serves all icon sizes; the pen
    // widths have a lower limit to keep thin lines visible in small icons.
    const qreal s = size;
    const QRectF page(s * 0.1, s * 0.16, s * 0.8, s * 0.74);
    p.setPen(QPen(QColor(60, 60, 60), qMax(1.0, s / 32)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, s * 0.08, s * 0.08);
    QPainterPath head;
    head.addRoundedRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.28),
                        s * 0.08, s * 0.08);
    p.fillPath(head, QColor(196, 40, 40));
    p.setBrush(canvasTeal);
    p.setPen(Qt::NoPen);
    // The four boxes reach from 0.3 to 0.3 + 3 * 1.05 + 0.8 = 4.25 cells, which leaves a small
    // margin on both sides of the 4.6.
    const qreal cell = page.width() / 4.6;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF box(page.left() + cell * (0.3 + c * 1.05),
                             page.top() + page.height() * 0.36 + r * cell * 0.85, cell * 0.8,
                             cell * 0.6);
            // One box, the third of the middle row, stands out as a marked day.
            p.setBrush(r == 1 && c == 2 ? QColor(230, 160, 20) : canvasTeal);
            p.drawRect(box);
        }
    }
    p.setPen(QPen(QColor(60, 60, 60), qMax(1.5, s / 20), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.32, s * 0.08), QPointF(s * 0.32, s * 0.24));
    p.drawLine(QPointF(s * 0.68, s * 0.08), QPointF(s * 0.68, s * 0.24));
    return pm;
}

namespace {
CalendarPictureMaker &pictureMaker()
{
    // A local static is built on first use, so a maker can be installed even while other globals
    // are still being set up.
    static CalendarPictureMaker maker;
    return maker;
}
} // namespace

void setCalendarPictureMaker(CalendarPictureMaker maker)
{
    pictureMaker() = std::move(maker);
}

CalendarPictureMaker calendarPictureMaker()
{
    return pictureMaker();
}

QPixmap WeeklyCalendarPicture(const QSize &size)
{
    if (pictureMaker()) {
        const QPixmap pm = pictureMaker()(size);
        // A maker that cannot deliver returns a null pixmap, and the illustration takes its place.
        if (!pm.isNull())
            return pm;
    }
    return drawnWeek(size);
}

} // namespace vanto
