#pragma once

#include "SurveyReport.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vanto::admin {

// Writes the report as HTML pages that open offline in any browser: styles
// and pictures (SVG) inside each page, nothing fetched, no script. Texts go
// through the translation system under this class's name.
class HtmlReport
{
    Q_DECLARE_TR_FUNCTIONS(HtmlReport)

public:
    HtmlReport(const SurveyReport &report, QHash<int, QString> categoryNames, QString language);

    // index.html: progress, the households falling behind and a line per
    // household.
    QString overviewPage() const;
    // household-<id>.html: each member's week, planned against final.
    QString householdPage(const ReportHousehold &household) const;
    static QString householdFileName(int household);

    // Writes every page into dir (made when missing, owner-only); the paths
    // written. Throws AdminError when a page cannot be written.
    QStringList write(const QString &dir) const;

    static QString stageName(HouseholdStage stage);

private:
    QString page(const QString &title, const QString &body) const;
    QString memberSection(const ReportHousehold &h, const ReportMember &m) const;
    QString weekPicture(const ReportMember &m) const;
    QString legend() const;

    const SurveyReport &m_report;
    QHash<int, QString> m_categoryNames;
    QString m_language;
};

} // namespace vanto::admin
