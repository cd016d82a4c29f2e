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

// Fills in the demo households of a survey file that has their login rows:
// members, vehicles, places, typical activities, plans and finalized days,
// all dated relative to now.
void writeDemoHouseholds(Connection &db, const QDateTime &now);

} // namespace vanto::admin
