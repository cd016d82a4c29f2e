#pragma once

#include <QString>
#include <QVector>

namespace vanto {

class DEVanto;
class Recordset;

// What a day view is given for one event.
struct DayEvent
{
    qint16 eventId = 0;
    qint16 eventSeq = 0;
    QString eventType;
    QString description;
    QString activity;
    qint16 begin = -1;
    qint16 end = -1;
    qint16 duration = 0;
    QString location;
    QString accompany;
    QString travelMode;
};

// The current events of the member's day and schedule ("T" planned, "F"
// final) in the Schedule rows' order. Stores a pending edit of the rows and
// reads them again first. Rows with a Null in a compared column never show.
QVector<DayEvent> DayEvents(DEVanto &db, Recordset &rows, int dayNumber,
                            const QString &activityType);
// The same on the program's database.
QVector<DayEvent> DayEvents(Recordset &rows, int dayNumber, const QString &activityType);

// Places the rows on the version selEventId/selEventSeq of the member's
// event: 1 found, 0 nothing selected (rows not moved), -1 not found.
qint16 FindSelectedEvent(Recordset &rows, int selEventId, int selEventSeq);

// Cancels the event the rows stand on: asks question 1 about it, then
// retires the version and stores a "D" version after it, both in one
// transaction. False when the member gave no answer, or when the file
// refused a write (the member is told); then nothing is stored and the rows
// stand on the event again as the file holds it.
bool CancelEventAtRow(DEVanto &db, Recordset &rows);
// The same on the program's database.
bool CancelEventAtRow(Recordset &rows);

} // namespace vanto
