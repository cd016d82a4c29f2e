#pragma once

#include "SurveyReport.h"

#include <QHash>
#include <QString>

namespace vanto::admin {

// The shipped catalogue's activity tree and its categories' names in the
// language ("en" or "es").
struct ReportCatalogue
{
    ActivityCategories categories;
    QHash<int, QString> categoryNames; // category id -> name
};

ReportCatalogue readReportCatalogue(const QString &language);

} // namespace vanto::admin
