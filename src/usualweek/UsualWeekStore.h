#pragma once

#include "UsualWeekRule.h"

#include <QDate>
#include <QDateTime>
#include <QList>

namespace vanto {

class Connection;

namespace usualweek {

// Adds the tables that keep suggested plans to a survey file made before
// them; a file that has them is left as it is.
void ensureUsualWeekTables(Connection &db);

// What the rule needs about one member and week, read from the survey file:
// the typical activities that the Activity Information dialog would store
// without asking (not the unnamed activity, not an "[Other.....]" one that
// needs a description), the first travel mode, the household's first vehicle,
// the current plans of the week, and as open days those not finalized and
// not before today.
UsualWeekInput readUsualWeekInput(Connection &db, int groupId, int personId, const QDate &week,
                                  const QDate &today);

// Whether the member has any event of the week, planned or final, current or not.
bool weekHasEvents(Connection &db, int groupId, int personId, const QDate &week);
// Whether the member has a current event of the final schedule in the week.
bool weekHasFinalEvents(Connection &db, int groupId, int personId, const QDate &week);
// Whether the usual week was offered to the member for the week already.
bool wasOffered(Connection &db, int groupId, int personId, const QDate &week);
// Remembers that the offer was made and answered; a second answer for the
// week replaces the first.
void recordOffer(Connection &db, int groupId, int personId, const QDate &week, const QDateTime &at,
                 bool accepted);

// The place names a trip's origin and destination are written with.
QString placeName(Connection &db, qint32 locationId);

// Stores the accepted suggestions through the household's schedule (on its
// connection, db) as new planned events of the week (event
// ids after the household's largest, sequence 1, type "A"), each with its
// Suggested_Events row, and the answer to the offer, in one transaction.
// Returns the new event ids in the order of the suggestions. Throws
// SqliteError, and std::range_error when the household's event ids would run
// past 32767 (then nothing is stored).
QList<qint32> storeSuggestedWeek(Connection &db, int groupId, int personId, const QDate &week,
                                 const QList<Suggestion> &accepted, const QDateTime &now);

} // namespace usualweek
} // namespace vanto
