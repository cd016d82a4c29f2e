#pragma once

#include "AnalysisStore.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vanto::admin {

// What the staff check per household member once the weeks come in.
struct MemberAudit
{
    int household = 0;
    int person = 0;
    QString name;
    QDate week;             // Schedule_Begin; null before the interview is finished
    int daysComplete = 0;   // finalized ("F")
    int daysIncomplete = 0; // finalization begun ("I")
    int daysNotFinalized = 0;
    int gaps = 0;     // stretches over 10 minutes no final event covers, in finalized days
    int overlaps = 0; // final events starting before an earlier one ends, in finalized days
    int events = 0;   // distinct events
    int versions = 0; // stored versions of them
    int changedEvents = 0;
    int maxVersions = 0;
    int cancellations = 0;
    int questionsAsked = 0; // versions that a later version replaced
    int questionsAnswered = 0;
    // Plans accepted from "your usual week", and what became of them: still
    // their first version, changed (or split), or cancelled; and the trips
    // among them the member never changed, whose suggested length and
    // origin stood.
    int suggested = 0;
    int suggestedUnchanged = 0;
    int suggestedChanged = 0;
    int suggestedCancelled = 0;
    int suggestedTripsUnchanged = 0;
};

inline constexpr int AuditGapMinutes = 10;

struct DaySpan
{
    int begin = 0; // minutes after midnight
    int end = 0;
};

// Stretches longer than threshold minutes that no span covers, from midnight
// to midnight, and spans that begin before an earlier-starting one ends.
int countGaps(QList<DaySpan> spans, int threshold = AuditGapMinutes);
int countOverlaps(QList<DaySpan> spans);

QList<MemberAudit> auditStore(AnalysisStore &store);

QString formatAuditTable(const QList<MemberAudit> &rows);
QString auditCsv(const QList<MemberAudit> &rows);

} // namespace vanto::admin
