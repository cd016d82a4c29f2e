#pragma once

#include <QDateTime>
#include <QJsonObject>

namespace vanto::admin {

// What the demo's GPS data server holds: the mid-week household's account
// and the trips its car's unit recorded on the days of its survey week
// before today, as its members' days say they drove.
QJsonObject demoGpsData(const QDateTime &now);

} // namespace vanto::admin
