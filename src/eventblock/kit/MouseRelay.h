#pragma once

#include <QObject>

class QWidget;

namespace qva {

// Watches one widget and reports its mouse input the way the hosts of the
// controls expect it: MouseDown, MouseMove, MouseUp with button, shift state
// and a position in twips of that widget, Click when the left button is
// released over the widget it was pressed on, DblClick on a double click
// (whose release raises no second Click). The watched widget keeps the
// input; nothing reaches the widgets beneath it.
class MouseRelay : public QObject
{
    Q_OBJECT
public:
    explicit MouseRelay(QWidget *watched);

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Click();
    void DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_watched;
    bool m_afterDoubleClick = false;
};

} // namespace qva
