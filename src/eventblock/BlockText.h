#pragma once

#include <QString>

namespace qva {

// Texts and the time check of an event block, over plain values.
QString mediumTime(int minutes);
QString begText(int begTime);
QString endText(int endTime);
QString timeLine(bool travel, const QString &begText, const QString &endText, int duration);
bool timesInError(const QString &eventType, int begTime, int endTime, int duration);

} // namespace qva
