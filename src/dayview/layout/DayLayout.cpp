/*
 * Keeps the rectangles of a day column in step as its size, format and events change. Such changes
 * end in arrangeViewport, which derives the viewport, scroll range and events area from the frame
 * and the lowest block, and lays the blocks out again if the area changed size. Block heights do
 * not depend on the area's width, so one such pass is enough. New minute heights reach the blocks
 * only through setTimeScaleFormat, so set them first.
 */
#include "DayLayout.h"

#include "TimeScale.h"

#include <algorithm>

namespace qva {

DayLayout::DayLayout()
{
    // The template and a full day: filling never moves the blocks.
    m_blocks.reserve(EventList::Capacity + 1);
    // The hour labels exist from the start; they get their heights once the
    // host sets FinalMinHeight.
    buildTimeScale();
    arrangeViewport();
}

void DayLayout::resize(const QSize &control)
{
    m_control = control;
    m_frame.setHeight(control.height() - m_frame.y() - 6);
    m_frame.setWidth(control.width() - 6);
    m_button.setWidth(m_frame.width());
    arrangeViewport();
}

void DayLayout::setMinuteHeight(int twipsPerMinute)
{
    m_minuteHeight = twipsPerMinute;
    buildTimeScale();
}

void DayLayout::setFinalMinHeight(int twipsPerMinute)
{
    m_finalMinHeight = twipsPerMinute;
    buildTimeScale();
}

// Works from the stored final height, not the current one: at 10 twips a minute an hour is 600
// high, label 7 starts at 4200 and its line lies at 4800. At 0 the labels are flat.
void DayLayout::buildTimeScale()
{
    const int hourHeight = m_finalMinHeight * 60;
    m_strip.moveTo(0, 0);
    m_strip.setHeight(hourHeight * TimeScale::Hours);
    const QLine line(0, 0, m_viewport.width() + 1000, 0);
    m_labels.resize(TimeScale::Hours);
    m_lines.resize(TimeScale::Hours);
    for (int h = 0; h < TimeScale::Hours; ++h) {
        const QRect label(0, hourHeight * h, m_strip.width(), hourHeight);
        m_labels[std::size_t(h)] = label;
        // The line marks the end of the hour.
        const int y = label.y() + label.height();
        m_lines[std::size_t(h)] = QLine(line.x1(), y, line.x2(), y);
    }
}

void DayLayout::setTimeScaleFormat(bool timeScale)
{
    m_timeScale = timeScale;
    m_curMinHeight = timeScale ? m_finalMinHeight : m_minuteHeight;
    layoutBlocks();
    arrangeViewport();
}

void DayLayout::setToggleViewButton(bool visible)
{
    m_buttonVisible = visible;
    m_frame.moveTop(visible ? m_button.height() + 100 : 0);
    // moveTop keeps the height, so it is worked out anew to hold the bottom edge 6 twips above the
    // control's.
    m_frame.setHeight(m_control.height() - m_frame.y() - 6);
    arrangeViewport();
}

int DayLayout::addEvent(const TimeSpan &span, int duration, bool errorTime)
{
    if (full())
        return 0;
    const int index = int(m_blocks.size());
    Block block = m_blocks.front();
    block.span = span;
    block.duration = duration;
    block.errorTime = errorTime;
    m_blocks.push_back(block);
    // The entry must be in the sorted list before positionEvent runs, since the list layout stacks
    // just what that list holds.
    m_sorted.insert(index, span.begTime);
    positionEvent(index);
    adjustConflict(index);
    arrangeViewport();
    return index;
}

void DayLayout::clear()
{
    m_blocks.resize(1);
    m_sorted.clear();
    arrangeViewport();
}

// In a list, one new event can shift those after it, so the whole list is stacked again. On the
// time scale, at 10 twips a minute, a start of 480 gives top 4800, and 15 minutes give 150, raised
// to 250. A negative start goes to the top.
void DayLayout::positionEvent(int index)
{
    if (!m_timeScale) {
        positionList();
        return;
    }
    Block &b = m_blocks.at(std::size_t(index));
    const int top = b.span.begTime <= 0 ? 0 : b.span.begTime * m_curMinHeight;
    const int height =
        b.errorTime ? ErrorBlockHeight : std::max(b.duration * m_curMinHeight, MinimumBlockHeight);
    b.rect = QRect(m_strip.width(), top, b.rect.width(), height);
    fitEventWidth(index);
}

// Tops are plain ints: the list keeps stacking however many blocks it holds.
void DayLayout::positionList()
{
    const int height = m_curMinHeight * ListBlockMinutes;
    int top = 0;
    for (const EventList::Entry &entry : m_sorted.entries()) {
        Block &b = m_blocks.at(std::size_t(entry.eventIndex));
        b.rect = QRect(0, top, b.rect.width(), height);
        fitEventWidth(entry.eventIndex);
        top += height;
    }
}

void DayLayout::fitEventWidth(int index)
{
    QRect &r = m_blocks.at(std::size_t(index)).rect;
    r.setWidth(m_area.width() - r.x());
}

// Lays out every block afresh. Overlapping blocks are split again from full
// width, so a change of the events area never leaves them on top of each
// other or halved twice.
void DayLayout::layoutBlocks()
{
    fitEventWidth(0);
    if (!m_timeScale) {
        positionList();
        return;
    }
    for (int i = 1; i <= loadedCount(); ++i)
        positionEvent(i);
    // Going up by index repeats the splits in the order in which the events were added.
    for (int i = 1; i <= loadedCount(); ++i)
        adjustConflict(i);
}

// Each earlier block that overlaps is halved and the placed one goes to its right at the same
// width: 1600 wide at 615 becomes 800 at 615 and 800 at 1415. With several overlaps, the last one
// decides the final place. An earlier block of 300 or less keeps its width.
void DayLayout::adjustConflict(int index)
{
    if (!m_timeScale || index < 1 || index > loadedCount())
        return;
    Block &placed = m_blocks[std::size_t(index)];
    for (int i = 1; i < index; ++i) {
        Block &earlier = m_blocks[std::size_t(i)];
        if (!timesOverlap(earlier.span, placed.span))
            continue;
        if (earlier.rect.width() > NarrowestHalvedWidth)
            earlier.rect.setWidth(earlier.rect.width() / 2);
        placed.rect.setWidth(earlier.rect.width());
        placed.rect.moveLeft(earlier.rect.x() + earlier.rect.width());
    }
}

void DayLayout::arrangeViewport()
{
    const QSize before = m_area.size();
    m_viewport.setHeight(m_frame.height() - m_viewport.y() - 140);
    m_viewport.setWidth(m_frame.width() - 50);
    int areaHeight = m_viewport.height() - 70;
    if (m_timeScale) {
        const QRect last = m_labels.back();
        areaHeight = last.y() + last.height() + 200;
    }
    for (int i = 1; i <= loadedCount(); ++i) {
        const QRect &r = m_blocks[std::size_t(i)].rect;
        areaHeight = std::max(areaHeight, r.y() + r.height() + 140);
    }
    // An area of just the default height, the viewport less 70, gives equality and so no scroll
    // bar.
    m_scrollVisible = areaHeight + 70 > m_viewport.height();
    if (m_scrollVisible) {
        m_viewport.setWidth(m_frame.width() - m_scroll.width() - 30);
        m_scroll.moveTo(m_viewport.width(), m_viewport.y());
        m_scroll.setHeight(m_viewport.height());
        // No 16-bit cap here: the whole area stays reachable.
        m_scrollMax = areaHeight - m_viewport.height();
        m_scrollValue = std::clamp(m_scrollValue, 0, m_scrollMax);
    } else {
        // The hours may end above the viewport's foot, so the area is stretched to fill it.
        areaHeight = m_viewport.height() - 70;
        m_scrollValue = 0;
    }
    m_area = QRect(0, -m_scrollValue, m_viewport.width() - 70, areaHeight);
    if (m_area.size() != before)
        layoutBlocks();
}

void DayLayout::setScrollValue(int value)
{
    m_scrollValue = std::clamp(value, 0, m_scrollVisible ? m_scrollMax : 0);
    m_area.moveTop(-m_scrollValue);
}

// Ask before adding: an event already in the day that has any length overlaps itself.
bool DayLayout::conflict(const TimeSpan &span) const
{
    for (int i = 1; i <= loadedCount(); ++i) {
        if (timesOverlap(m_blocks[std::size_t(i)].span, span))
            return true;
    }
    return false;
}

std::vector<int> DayLayout::indexesInStartOrder() const
{
    std::vector<int> indexes;
    for (const EventList::Entry &entry : m_sorted.entries())
        indexes.push_back(entry.eventIndex);
    return indexes;
}

std::vector<TimeSpan> DayLayout::spansInStartOrder() const
{
    std::vector<TimeSpan> spans;
    for (const EventList::Entry &entry : m_sorted.entries())
        spans.push_back(m_blocks[std::size_t(entry.eventIndex)].span);
    return spans;
}

bool DayLayout::hasConflict() const
{
    // The qualifier is needed, as the member of the same name hides the free function.
    return qva::hasConflict(spansInStartOrder());
}

bool DayLayout::hasGap(int thresholdMinutes) const
{
    return qva::hasGap(spansInStartOrder(), thresholdMinutes);
}

} // namespace qva
