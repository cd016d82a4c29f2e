#pragma once

#include <QString>

namespace vanto {

class Recordset;

// The summary of the Schedule rows' current event, lines separated by CR LF:
// the day, what it is, for an activity its place, then its times.
QString DescribeEvent(const Recordset &rows);

} // namespace vanto
