#pragma once

#include <QColor>
#include <QLatin1String>
#include <QWidget>

namespace vanto {

// Gives a control its name, so tests and screenshots find it by the name
// the window's description uses.
template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline void setBold(QWidget *w, int pointSize = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    w->setFont(f);
}

inline void setTextColor(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

// The classic dark red and blue of the program's notices.
inline QColor darkRed()
{
    return QColor(0x80, 0, 0);
}
inline QColor strongRed()
{
    return QColor(0xc0, 0, 0);
}
inline QColor labelBlue()
{
    return QColor(0, 0, 0xc0);
}

} // namespace vanto
