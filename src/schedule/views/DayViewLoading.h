#pragma once

class DailyView;
class QPlainTextEdit;

namespace vanto {

class Recordset;
struct ScheduleDay;

// Fills a day view with the member's current events of its day and
// schedule. With conflicts not ignored an overlapping event is left out.
// From then on the view follows the schedule: a change of its day reloads
// it.
void LoadDailyView(DailyView &view, bool ignoreConflicts);
// Makes the view reload whenever the schedule changes the day it shows;
// the first load does it too.
void FollowSchedule(DailyView &view);
// Whether the view shows the household member's day d.
bool ShowsDay(const DailyView &view, const ScheduleDay &d);
void RefreshDailyView(DailyView &view);
// Places the Schedule rows on the view's selected event: 1 found, 0 nothing
// selected, -1 not found.
short FindSelectedEvent(Recordset &rows, DailyView &view);
// Cancels the event the Schedule rows stand on; the views of its day reload.
void CancelSelectedEvent(DailyView &view);
// The double-click action of a day view: edit the selected event, or ask
// whether a new activity or trip is meant.
void EditOrAddEvent(DailyView &view);
// Writes the summary of the view's selected event into the box.
void DescribeSelectedEvent(DailyView &view, QPlainTextEdit &box);

} // namespace vanto
