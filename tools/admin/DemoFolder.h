#pragma once

#include "DemoHouseholds.h"

#include <QList>
#include <QString>

namespace vanto::admin {

struct DemoFolder
{
    QString databasePath;
    QString settingsPath;
    QString gpsDataPath;          // the demo GPS data server's data file
    bool settingsWritten = false; // false: an existing settings file was kept
    QString language;             // of the program there: "en" or "es"
    QList<DemoHousehold> households;
};

// Makes dir (if needed) with vanto.mdb holding the demo households, dated
// relative to the program's clock, a vanto.ini for the local demo servers
// and the GPS data server's data file. Refuses when dir already has a
// vanto.mdb; an existing vanto.ini is kept as it is. The language is the
// installation's ([Survey] Language of vanto.ini): "en" makes the three
// English demo households, "es" the Spanish one (1004).
DemoFolder makeDemoFolder(const QString &dir, const QString &language = QStringLiteral("en"));

// The login numbers and purpose of each demo household, for the staff.
QString describeDemoFolder(const DemoFolder &folder);

} // namespace vanto::admin
