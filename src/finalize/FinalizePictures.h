#pragma once

#include <QIcon>
#include <QPushButton>

namespace vanto::finalize {

// An arrow pointing right (towards the final schedule from the left) or
// left, drawn for the given size in pixels.
QIcon arrowPicture(bool pointsRight, const QSize &size, const QColor &colour);

// A button whose caption wraps onto as many lines as its width asks for,
// centred, as long captions do on the daily calendar.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrappingButton(const QString &text, QWidget *parent = nullptr)
        : QPushButton(text, parent)
    {
        setProperty("wrapsText", true);
    }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vanto::finalize
