#pragma once

#include <QPixmap>
#include <functional>

// The program's own pictures, drawn rather than shipped, so they stay sharp
// and match the program's colours.
namespace vanto {

// A small desk calendar: the program's icon.
QPixmap CalendarIcon(int size);

// What the weekly calendar window looks like, for the instruction pages,
// drawn at the size given so its texts stay readable: the real window by
// the maker the program installs (the calendar lives in a library above
// this one), otherwise an illustration of the eight columns.
QPixmap WeeklyCalendarPicture(const QSize &size);
using CalendarPictureMaker = std::function<QPixmap(const QSize &)>;
void setCalendarPictureMaker(CalendarPictureMaker maker);
CalendarPictureMaker calendarPictureMaker();

} // namespace vanto
