#pragma once

#include <QString>

namespace vanto {

// The activity's name; "" when there is no such activity. With the parent,
// the category's name, " : ", then the activity's own (one level up only).
QString ActivityFullName(qint32 activityId, bool withParent);
// The activity's own name, then " (" description ")" when there is one.
QString ActivityLabel(qint32 activityId, const QString &description);

} // namespace vanto
