#pragma once

#include "AnalysisStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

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
// The same stretches themselves: the gaps, and for each overlap the stretch
// where the later span runs into what began before it.
QList<DaySpan> gapSpans(QList<DaySpan> spans, int threshold = AuditGapMinutes);
QList<DaySpan> overlapSpans(QList<DaySpan> spans);
// Minutes after midnight of a stored time ("HH:MM:SS"); 23:59:59 is 1440,
// -1 for none.
int minutesOfDay(const QString &time);

QList<MemberAudit> auditStore(AnalysisStore &store);
// One household's rows of a store table, handed on one by one, however they
// are read.
using HouseholdRows =
    std::function<void(const StoreTable &, const std::function<void(const StoreRow &)> &)>;
HouseholdRows rowsOf(AnalysisStore &store, int household);
QList<MemberAudit> auditHousehold(const HouseholdRows &rows);

QString formatAuditTable(const QList<MemberAudit> &rows);
QString auditCsv(const QList<MemberAudit> &rows);

} // namespace vanto::admin
