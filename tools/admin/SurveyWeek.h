#pragma once

#include <QDate>

namespace vanto::admin {

// The Monday on or before d: survey weeks and Schedule rows are keyed by it.
QDate weekBeginOf(const QDate &d);

// The Monday after today: the survey week of a household that finishes its
// interview today.
QDate nextSurveyWeek(const QDate &today);

// The Monday of a survey week that is under way today and holds yesterday,
// the day still to be finalized. On a Monday that is the previous week's
// Monday; from Wednesday on the days before yesterday are finalized.
QDate runningSurveyWeek(const QDate &today);

} // namespace vanto::admin
