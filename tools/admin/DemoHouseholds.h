#pragma once

#include "SurveyFile.h"
#include "database/Sqlite.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vanto::admin {

// A demo household's login numbers and what it lets one try.
struct DemoHousehold
{
    HouseholdLogin login;
    QString purpose;
};

// The three demo households: interview finished with the survey week ahead,
// no members yet, and in the middle of the survey week.
QList<DemoHousehold> demoHouseholds();

// The household of the Spanish demo folder: like the first English one,
// interview finished with its survey week ahead, so its calendar is the
// first window after logging in.
QList<DemoHousehold> spanishDemoHouseholds();

// Fills in the Spanish demo household of a survey file that has its login row.
void writeSpanishDemoHouseholds(Connection &db, const QDateTime &now);

// Fills in the demo households of a survey file that has their login rows:
// members, vehicles, places, typical activities, plans and finalized days,
// all dated relative to now.
void writeDemoHouseholds(Connection &db, const QDateTime &now);

} // namespace vanto::admin
