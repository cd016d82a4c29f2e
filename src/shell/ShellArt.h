#pragma once

#include <QPixmap>

// The program's own pictures, drawn rather than shipped, so they stay sharp
// and match the program's colours.
namespace vanto {

// A small desk calendar: the program's icon.
QPixmap CalendarIcon(int size);

// What the weekly calendar window looks like, for the instruction pages.
// A screenshot in the resources (images/weekly-calendar.png) wins when the
// program carries one; otherwise an illustration of the eight columns.
QPixmap WeeklyCalendarPicture(const QSize &size);

} // namespace vanto
