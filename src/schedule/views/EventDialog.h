#pragma once

#include <QString>

class DailyView;

namespace vanto {

class Recordset;

// Opens the Activity Information dialog on the Schedule rows' current event
// (event type "") or on a new activity ("A") or trip ("T") of the view's day.
// The dialog provides the real one; until it is installed the stand-in does
// nothing.
class EventDialog
{
public:
    virtual ~EventDialog() = default;
    virtual void ShowEventDialog(Recordset &rows, DailyView &view, const QString &eventType) = 0;
};

EventDialog &eventDialog();
// Installs d (not owned); nullptr restores the stand-in.
void setEventDialog(EventDialog *d);
// The installed one, nullptr for the stand-in.
EventDialog *installedEventDialog();

} // namespace vanto
