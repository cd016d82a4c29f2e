#pragma once

#include <QString>
#include <vector>

class DailyView;
class QuivaEvent;

namespace qva {

// What a screen reader finds in a day view: the column as a list whose
// items are the shown event blocks, from the top down (the hidden template
// and the blocks put aside are left out), each named by its day and event.
class DayViewAccessible
{
public:
    // Makes Qt build these interfaces for day views and blocks; once.
    static void install();
    static std::vector<QuivaEvent *> events(const DailyView &view);
    static QuivaEvent *selected(const DailyView &view);
    // "Monday 12/21/26, Working at the usual workplace, at the Business
    // Park, 8:15 AM to 5:00 PM".
    static QString spokenName(const QuivaEvent &block);
    // Tells a screen reader that the selected block has the focus, while
    // its view has the keyboard focus.
    static void focusSelected(const DailyView &view);
};

} // namespace qva
