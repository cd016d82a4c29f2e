#pragma once

#include "EventList.h"
#include "TimeSpans.h"

#include <QLine>
#include <QRect>
#include <QSize>
#include <vector>

namespace qva {

// The geometry of a day column in twips, worked out without any widget: the
// toggle button, the frame, the viewport and its scroll bar, the scrolled
// events area with the hour labels and lines, and one block per event.
// Rectangles are relative to their container: the frame's children to the
// frame, the events area to the viewport, blocks and the hour strip to the
// events area, hour labels to the strip. Block 0 is the hidden template.
class DayLayout
{
public:
    struct Block
    {
        TimeSpan span;
        int duration = 0;
        bool errorTime = false;
        QRect rect;
    };

    static constexpr int ListBlockMinutes = 115;
    static constexpr int MinimumBlockHeight = 250;
    static constexpr int ErrorBlockHeight = 300;
    static constexpr int NarrowestHalvedWidth = 300;

    DayLayout();

    QSize controlSize() const { return m_control; }
    void resize(const QSize &control);

    // Stored values that take effect at the next set of the layout.
    int minuteHeight() const { return m_minuteHeight; }
    int finalMinHeight() const { return m_finalMinHeight; }
    void setMinuteHeight(int twipsPerMinute);
    void setFinalMinHeight(int twipsPerMinute);
    int curMinHeight() const { return m_curMinHeight; }

    bool isTimeScaleFormat() const { return m_timeScale; }
    void setTimeScaleFormat(bool timeScale);

    bool toggleViewButton() const { return m_buttonVisible; }
    void setToggleViewButton(bool visible);

    // Events. addEvent leaves the conflict check to the caller and returns
    // the new block's index, or 0 when the day is full.
    int loadedCount() const { return int(m_blocks.size()) - 1; }
    int count() const { return m_sorted.count(); }
    bool full() const { return m_sorted.full(); }
    int addEvent(const TimeSpan &span, int duration, bool errorTime);
    void clear();
    bool conflict(const TimeSpan &span) const;
    void adjustConflict(int index);
    bool hasConflict() const;
    bool hasGap(int thresholdMinutes) const;
    std::vector<int> indexesInStartOrder() const;

    const Block &block(int index) const { return m_blocks.at(std::size_t(index)); }

    QRect button() const { return m_button; }
    QRect frame() const { return m_frame; }
    QRect viewport() const { return m_viewport; }
    QRect eventsArea() const { return m_area; }
    QRect scrollBar() const { return m_scroll; }
    bool scrollBarVisible() const { return m_scrollVisible; }
    int scrollMax() const { return m_scrollMax; }
    int scrollValue() const { return m_scrollValue; }
    void setScrollValue(int value);

    QRect timeScale() const { return m_strip; }
    // An hour without a label or line (out of range, or a list layout) gives
    // an empty rectangle or line.
    QRect hourLabel(int hour) const
    {
        return hour >= 0 && std::size_t(hour) < m_labels.size() ? m_labels[std::size_t(hour)]
                                                                : QRect();
    }
    QLine hourLine(int hour) const
    {
        return hour >= 0 && std::size_t(hour) < m_lines.size() ? m_lines[std::size_t(hour)]
                                                               : QLine();
    }

private:
    void buildTimeScale();
    void positionEvent(int index);
    void positionList();
    void fitEventWidth(int index);
    void layoutBlocks();
    void arrangeViewport();
    std::vector<TimeSpan> spansInStartOrder() const;

    QSize m_control{2400, 8925};
    QRect m_button{5, 0, 1800, 375};
    QRect m_frame{0, 475, 1815, 8420};
    QRect m_viewport{30, 240, 1720, 8050};
    QRect m_area{0, 0, 1720, 2295};
    QRect m_scroll{1320, 960, 255, 1215};
    QRect m_strip{240, 720, 615, 2895};
    std::vector<QRect> m_labels{QRect(120, 1080, 375, 495)};
    std::vector<QLine> m_lines{QLine(120, 2040, 1440, 2040)};
    std::vector<Block> m_blocks{Block{{}, 0, false, QRect(0, 0, 3015, 855)}};
    EventList m_sorted;
    bool m_buttonVisible = true;
    bool m_scrollVisible = true;
    int m_scrollMax = 3200;
    int m_scrollValue = 0;
    bool m_timeScale = false;
    int m_minuteHeight = 8;
    int m_finalMinHeight = 0;
    int m_curMinHeight = 8;
};

} // namespace qva
