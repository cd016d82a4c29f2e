#pragma once

class QWidget;

namespace vanto::usualweek {

// Whether the survey staff let the program offer the usual week: [Survey]
// SuggestUsualWeek in the vanto.ini beside the survey file, on when unset.
bool usualWeekOfferEnabled();

// Whether the current member's week can still take the usual week (the
// Edit menu's item): the offer is enabled and the week has no final events.
bool usualWeekAvailable();

// The weekly calendar's opening: the first time the current member opens a
// week without any event, and there is something to suggest, shows "your
// usual week". True when plans were stored (the caller reloads its columns).
bool OfferUsualWeekOnOpening(QWidget *owner);

// The same window asked for from the Edit menu; the member is told when
// there is nothing to suggest.
bool OfferUsualWeekFromMenu(QWidget *owner);

} // namespace vanto::usualweek
