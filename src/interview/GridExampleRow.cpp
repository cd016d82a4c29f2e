/*
 * Splits a text into labels once and then positions them by hand, without a layout, to line up
 * with a grid's cells. Column resizes, scrolling, resizes of the grid or the row, and showing the
 * row all end in place(), which works out each position afresh from the grid's current geometry.
 * The row keeps a bare pointer to the grid, so the grid must outlive it.
 */
#include "GridExampleRow.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>

namespace vanto {

GridExampleRow::GridExampleRow(QTableView *grid, const QString &text, int firstColumn,
                               QWidget *parent)
    : QWidget(parent), m_grid(grid), m_text(text), m_firstColumn(firstColumn)
{
    setAccessibleName(text);
    // "Example 5 10" gives the caption "Example" and the values "5" and "10"; a blank text gives
    // no labels at all.
    QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        m_caption = new QLabel(words.takeFirst(), this);
    for (const QString &w : std::as_const(words))
        m_values.append(new QLabel(w, this));

    QHeaderView *header = grid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &GridExampleRow::place);
    connect(header, &QHeaderView::geometriesChanged, this, &GridExampleRow::place);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridExampleRow::place);
    grid->installEventFilter(this);
}

QSize GridExampleRow::sizeHint() const
{
    return minimumSizeHint();
}

QSize GridExampleRow::minimumSizeHint() const
{
    // A width of 0 keeps the labels from forcing a minimum width on the window.
    return {0, m_caption ? m_caption->sizeHint().height() : fontMetrics().height()};
}

bool GridExampleRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return QWidget::eventFilter(watched, event);
}

void GridExampleRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void GridExampleRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
}

void GridExampleRow::place()
{
    // Where the grid's cells start, in this row's coordinates; a cell's
    // text sits a few pixels in from its left edge.
    const QWidget *cells = m_grid->viewport();
    const QPoint origin = mapFromGlobal(cells->mapToGlobal(QPoint(0, 0)));
    const int inset = 3;
    if (m_caption) {
        m_caption->adjustSize();
        m_caption->move(qMax(0, origin.x()), 0);
    }
    const QHeaderView *header = m_grid->horizontalHeader();
    for (int i = 0; i < m_values.size(); ++i) {
        QLabel *value = m_values[i];
        const int column = m_firstColumn + i;
        // A value whose column is hidden or does not exist is hidden too; the later values keep
        // their own columns and do not move up.
        if (column >= header->count() || header->isSectionHidden(column)) {
            value->hide();
            continue;
        }
        value->adjustSize();
        // With the cells starting at 30 and the column at 80, the label goes to 30 + 80 + 3 = 113;
        // scrolled right by 50 pixels, it goes to 63.
        value->move(origin.x() + header->sectionViewportPosition(column) + inset, 0);
        value->show();
    }
}

} // namespace vanto
