#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace vanto::questions {

// Breaks a caption into lines no wider than width pixels, at spaces where
// it can.
QString wrapCaption(const QString &text, const QFontMetrics &metrics, int width);

// A check box or option button whose caption wraps over the lines its
// height gives it; the whole box answers a click.
template <typename Button> class WrappingChoice : public Button
{
public:
    explicit WrappingChoice(QWidget *parent = nullptr) : Button(parent)
    {
        this->setProperty("wrapsText", true);
    }

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using CheckChoiceBox = WrappingChoice<QCheckBox>;
using OptionChoiceButton = WrappingChoice<QRadioButton>;

template <> void WrappingChoice<QCheckBox>::paintEvent(QPaintEvent *);
template <> void WrappingChoice<QRadioButton>::paintEvent(QPaintEvent *);

} // namespace vanto::questions
