#pragma once

#include <QDate>

namespace vanto::admin {

// The Monday on or before d: survey weeks and Schedule rows are keyed by it.
QDate weekBeginOf(const QDate &d);

// The Monday after today: the survey week of a household that finishes its
// interview today.
QDate nextSurveyWeek(const QDate &today);

// The Monday of a survey week that is under way today and already has at
// least one day before yesterday, so that day can be shown as finalized.
// On a Monday or Tuesday that is the previous week's Monday.
QDate runningSurveyWeek(const QDate &today);

} // namespace vanto::admin
