#pragma once

#include <QString>

namespace vanto {

// "Monday" .. "Sunday" for the survey week's days 1..7; empty otherwise.
QString englishWeekdayName(int day);
// The same name in the language the program is shown in.
QString weekdayName(int day);

} // namespace vanto
