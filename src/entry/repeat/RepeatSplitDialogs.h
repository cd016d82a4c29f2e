#pragma once

class DailyView;
class QWidget;

namespace vanto::entry {

// The weekly calendar's repeat and split actions for a column's selected
// event; the calendar reloads its columns afterwards.
void ShowRepeatDialog(DailyView &column, QWidget *owner);
void ShowSplitDialog(DailyView &column, QWidget *owner);

} // namespace vanto::entry
