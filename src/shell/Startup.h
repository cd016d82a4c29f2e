#pragma once

#include <QString>

class QWidget;

// Where a household goes after its login: into the initial interview, which
// must be finished first, or into the weekly calendar of one of its members.
namespace vanto {

// The program's version as major.minor.revision.
QString ProgramVersionText();

// After a matched login: the household context, the household's own shared
// rows and the version stamp in its Groups row. Returns whether the
// household has finished its initial interview.
bool BeginHouseholdSession(qint16 groupId);

// The welcome screen and clock check for a new household (or the
// "Incomplete Interview" notice for one that has begun), the interview, and
// then the end of the program, finished or not.
void RunInitialInterview(qint16 groupId);

// Member selection, the instruction pages once per member, and a weekly
// calendar window built anew for the chosen member. Also the calendar's
// "Select Household Member" action.
void OpenWeeklyCalendar(qint16 groupId);

// The weekly calendar window in force, or nullptr.
QWidget *WeeklyCalendarWindow();

} // namespace vanto
