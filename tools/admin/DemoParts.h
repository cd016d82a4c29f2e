#pragma once

#include "database/Sqlite.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The demo households that have data beyond their login row.
namespace vanto::admin {

// Interview finished just now; the survey week starts next Monday.
void writePlanningHousehold(Connection &db, int groupId, const QDateTime &now);

// In its survey week: days before yesterday finalized, yesterday and today
// still planned.
void writeMidWeekHousehold(Connection &db, int groupId, const QDateTime &now);

// A drive of the mid-week household's car, as its driver's day holds it.
struct CarDrive
{
    QTime start, end; // the trip event's times
    QString from, to; // place names: "Home" or a catalogue place
};

// What the mid-week household's car really did on a day: the drives of its
// driver's finalized day (or of the day he will finalize, for yesterday).
QList<CarDrive> midWeekCarDrives(const QDate &d);

} // namespace vanto::admin
