/*
 * Holds the one CalendarSeams table, built on the first call and shared after that.
 */
#include "CalendarSeams.h"

namespace vanto::weekly {

Seam<CalendarSeams> &calendarSeam()
{
    static Seam<CalendarSeams> seam;
    return seam;
}

} // namespace vanto::weekly
