#pragma once

#include <QLine>
#include <QWidget>
#include <vector>

namespace qva {

// The frame around a day's events: its background marks the current day,
// its caption names the day.
class CalendarFrame : public QWidget
{
public:
    explicit CalendarFrame(QWidget *parent);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // A note after the caption on a band of its own colour; when both do
    // not fit, the note follows the day's short name instead.
    void setNote(const QString &note, const QString &shortCaption, quint32 colour);
    // The text the caption band shows at the frame's width.
    QString shownCaption() const;
    void setBackColor(quint32 colour);
    // Height of the caption band, in twips.
    void setCaptionHeight(int twips);
    // A focus mark around the frame while its view has the keyboard focus.
    void setFocusShown(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QString m_note;
    QString m_shortCaption;
    quint32 m_noteColour = 0;
    quint32 m_backColor;
    int m_captionHeight = 240;
    bool m_focusShown = false;
};

// The scrolled area that holds the blocks; in the time-scale layout it
// draws a line across at the end of each hour.
class EventsArea : public QWidget
{
public:
    explicit EventsArea(QWidget *parent);
    void setHourLines(const std::vector<QLine> &twips, bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QLine> m_lines;
    bool m_linesVisible = false;
};

// The strip behind the hour labels. Clicks on it or on a label mean nothing.
class TimeScaleStrip : public QWidget
{
public:
    explicit TimeScaleStrip(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace qva
