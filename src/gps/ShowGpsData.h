#pragma once

#include "GpsSeams.h"

#include <QDate>
#include <QString>

class QWidget;

namespace vanto {

// The daily calendar's "Show GPS Data" for one day: log in unless this run
// already did, fetch and import the day's trips of the household's units,
// list the day's stored trips (or say there are none), and write the whole
// exchange to log.txt beside vanto.mdb, with the password blotted out.
// parent owns the trips window and shows the request's status texts.
void ShowGpsData(const QDate &day, QWidget *parent, const AddGpsTripCallback &addTrip);

// Where the exchange log is written.
QString GpsLogPath();

} // namespace vanto
