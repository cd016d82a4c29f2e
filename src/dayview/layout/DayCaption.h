#pragma once

#include <QDate>
#include <QString>

namespace qva {

// The frame caption of a day column: "Any Day" for the column of no fixed
// day (dates before 1980, the empty date among them), else "Mon 3/4/02".
QString dayCaption(const QDate &date);
// The day's short name alone ("Mon"), or "Any Day".
QString dayShortName(const QDate &date);

} // namespace qva
