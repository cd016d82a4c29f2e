/*
 * Hands every caller the same CalendarHooks object, created on first use.
 */
#include "CalendarHooks.h"

namespace vanto::weekly {

CalendarHooks &calendarHooks()
{
    static CalendarHooks hooks;
    return hooks;
}

} // namespace vanto::weekly
