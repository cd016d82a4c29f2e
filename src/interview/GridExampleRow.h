#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QTableView;

namespace vanto {

// A line of example values shown under a grid, each value under its column.
// The text's first word is the caption, at the grid's left edge; the words
// after it go under the grid's columns from firstColumn on, in order. The
// values follow the columns as they are resized or scrolled.
class GridExampleRow : public QWidget
{
    Q_OBJECT
public:
    GridExampleRow(QTableView *grid, const QString &text, int firstColumn,
                   QWidget *parent = nullptr);

    // The whole line as given.
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The label of each value, in the order of the text.
    const QList<QLabel *> &values() const { return m_values; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    QTableView *m_grid;
    QString m_text;
    int m_firstColumn;
    QLabel *m_caption = nullptr;
    QList<QLabel *> m_values;
};

} // namespace vanto
