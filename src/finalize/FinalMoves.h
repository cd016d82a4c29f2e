#pragma once

class DailyView;

namespace vanto::finalize {

// The daily calendar's three views and the one its Edit menu acts on.
struct FinalizeViews
{
    DailyView &anyDay;
    DailyView &finalDay;
    DailyView &today;
    DailyView &current;
};

// Takes the tentative view's selected event into the final schedule: the
// version in force becomes final in place. An incomplete event is opened
// for editing instead.
void MoveFromTentative(const FinalizeViews &views);

// Takes the any-day view's selected event into the final schedule of the
// day: a final version on that day replaces the planned one, in one
// transaction; then decision question 9 is asked about the planned version.
// An incomplete event is opened for editing instead.
void MoveFromAnyDay(const FinalizeViews &views);

} // namespace vanto::finalize
