#pragma once

class DailyView;
class QPlainTextEdit;

namespace vanto {

class Recordset;

// Fills a day view with the member's current events of its day and
// schedule. With conflicts not ignored an overlapping event is left out.
void LoadDailyView(DailyView &view, bool ignoreConflicts);
void RefreshDailyView(DailyView &view);
// Places the Schedule rows on the view's selected event: 1 found, 0 nothing
// selected, -1 not found.
short FindSelectedEvent(Recordset &rows, DailyView &view);
// Cancels the event the Schedule rows stand on and reloads the view.
void CancelSelectedEvent(DailyView &view);
// The double-click action of a day view: edit the selected event, or ask
// whether a new activity or trip is meant.
void EditOrAddEvent(DailyView &view);
// Writes the summary of the view's selected event into the box.
void DescribeSelectedEvent(DailyView &view, QPlainTextEdit &box);

} // namespace vanto
