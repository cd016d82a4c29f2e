/*
 * Draws check boxes and radio buttons with captions that wrap over several lines. Both paintEvent
 * versions call paintWrapped, which measures the room beside the indicator, breaks the caption
 * with wrapCaption and lets the style draw the result. The button's own text is not changed, so
 * the caption is wrapped afresh at each paint and follows a resize.
 */
#include "ChoiceButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vanto::questions {

QString wrapCaption(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line's first word is taken whatever its width, so an overlong word gets its own line
        // and no empty line appears before it.
        if (line.isEmpty() || metrics.horizontalAdvance(tried) <= width) {
            line = tried;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

namespace {

template <typename Button>
void paintWrapped(Button *b, QStyle::ControlElement element, QStyle::SubElement indicator)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (b->isDown())
        opt.state |= QStyle::State_Sunken;
    const int indicatorWidth = b->style()->subElementRect(indicator, &opt, b).width();
    const int spacing = b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, b);
    // A button 200 wide with an indicator of 16 and a spacing of 6 leaves 176 for the text.
    opt.text = wrapCaption(b->text(), b->fontMetrics(), b->width() - indicatorWidth - spacing - 2);
    QStylePainter p(b);
    p.drawControl(element, opt);
}

} // namespace

template <> void WrappingChoice<QCheckBox>::paintEvent(QPaintEvent *)
{
    paintWrapped(this, QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator);
}

template <> void WrappingChoice<QRadioButton>::paintEvent(QPaintEvent *)
{
    paintWrapped(this, QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator);
}

} // namespace vanto::questions
