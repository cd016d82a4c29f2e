#pragma once

#include "util/Seam.h"

#include <functional>

class DailyView;
class QWidget;

// The windows the weekly calendar opens that other parts of the program
// supply: until they are installed, their actions do nothing visible.
namespace vanto::weekly {

struct CalendarSeams
{
    // The daily calendar of day 1..7, modal, owned by the calendar window.
    std::function<void(int curDay, QWidget *owner)> showDailyCalendar;
    // The repeat and split dialogs for the column's selected event.
    std::function<void(DailyView &column, QWidget *owner)> showRepeatDialog;
    std::function<void(DailyView &column, QWidget *owner)> showSplitDialog;
    // The send data dialog.
    std::function<void(QWidget *owner)> showSendData;
    // Logs out of the GPS data server when a login succeeded; errors ignored.
    std::function<void()> gpsLogout;
    // At File / Exit, with the windows hidden: the send without asking,
    // which waits a few seconds at most.
    std::function<void()> sendAtExit;
    // "Your usual week", offered as the calendar opens (onOpening) or asked
    // for from the Edit menu; true when plans were stored.
    std::function<bool(QWidget *owner, bool onOpening)> offerUsualWeek;
    // Whether the Edit menu's "Your Usual Week" can be used for the week.
    std::function<bool()> usualWeekAvailable;
};

Seam<CalendarSeams> &calendarSeam();
// The table in force, set in place.
inline CalendarSeams &calendarSeams()
{
    return calendarSeam().value();
}

} // namespace vanto::weekly
