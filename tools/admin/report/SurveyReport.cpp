/*
 * Builds the figures behind the report pages from the rows in the store. buildReport() loads the
 * households in batches and gives readHousehold() a source that replays one household's rows from
 * memory. readHousehold() turns those into a week of planned and final events per member, with
 * gaps, overlaps and a stage, and buildReport() then adds arrivals, decides who is behind and sums
 * up the overview. Within a household the order of reading matters: the week and the activity tree
 * must be known before the Schedule rows are read.
 */
#include "SurveyReport.h"

#include "admin/backoffice/StoreColumns.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace vanto::admin {

// Climbs from an activity to the topmost one above it: if 101 has parent 10 and 10 has parent 0,
// both give 10. 0 means no category, for an unknown activity, for a parent missing from the tree
// and for a top not reached in 16 lookups.
int ActivityCategories::categoryOf(int activity) const
{
    // Bounded: a parent chain that loops names no category.
    for (int depth = 0; depth < 16; ++depth) {
        const auto it = m_parent.constFind(activity);
        if (it == m_parent.cend())
            return 0;
        if (it.value() <= 0)
            return activity;
        activity = it.value();
    }
    return 0;
}

namespace {

void sortByTime(QList<TimelineEvent> &events)
{
    // The event number settles ties, so events with the same times come out in the same order on
    // each run; std::sort alone does not promise that.
    std::sort(events.begin(), events.end(), [](const TimelineEvent &a, const TimelineEvent &b) {
        return std::tie(a.begin, a.end, a.event) < std::tie(b.begin, b.end, b.event);
    });
}

struct MemberRows
{
    QHash<QDate, QString> statuses;
    QMap<int, QList<TimelineEvent>> finalByDay;
    // Per event its first version: its sequence, day and drawing.
    QMap<int, QPair<int, QPair<int, TimelineEvent>>> planned;
};

ReportHousehold readHousehold(const HouseholdRows &source, int household,
                              const ActivityCategories &catalogue, const ReportRules &rules)
{
    ReportHousehold h;
    h.household = household;
    bool interviewed = false;
    {
        const StoreColumns c(QStringLiteral("Groups"));
        // Without a Groups row the week stays invalid and the interview unfinished, which leads to
        // the Interview stage below.
        source(c.table, [&](const StoreRow &r) {
            h.week = QDate::fromString(r[c("Schedule_Begin")].toString(), Qt::ISODate);
            interviewed = r[c("Grp_Finish_Interview")].toString() == QLatin1String("1");
        });
    }
    // The household's own activities hang under the catalogue's.
    ActivityCategories categories = catalogue;
    {
        // Added to a copy, so that one household's own activities do not show up in the next one's
        // tree.
        const StoreColumns c(QStringLiteral("Activities"));
        source(c.table, [&](const StoreRow &r) {
            categories.add(storedInt(r[c("Activity_ID")]), storedInt(r[c("Parent_ID")]));
        });
    }
    QHash<int, MemberRows> rows;
    {
        const StoreColumns c(QStringLiteral("Finalize_Status"));
        // Keyed by date, not by day number; a later row for the same person and date replaces the
        // earlier one.
        source(c.table, [&](const StoreRow &r) {
            rows[storedInt(r[c("Person_ID")])].statuses.insert(
                QDate::fromString(r[c("Day_Finalize_Date")].toString(), Qt::ISODate),
                r[c("Day_Finalize_Status")].toString().trimmed().toUpper());
        });
    }
    {
        const StoreColumns c(QStringLiteral("Schedule"));
        const QString week = h.week.toString(Qt::ISODate);
        source(c.table, [&](const StoreRow &r) {
            // Compared as text, so the column must hold the same ISO form. With no valid week
            // nothing is filtered out.
            if (h.week.isValid() && r[c("Week_Beg_Date")].toString() != week)
                return;
            const int begin = minutesOfDay(r[c("Start")].toString());
            if (begin < 0)
                return; // an event with no time cannot be placed on the day
            TimelineEvent e;
            e.event = storedInt(r[c("Event_ID")]);
            e.trip = r[c("Event_Type")].toString() == QLatin1String("T");
            // As the program places an event: a trip is its start plus its
            // duration; an activity ends at its End.
            int end = r[c("End")].isNull() || e.trip ? -1 : minutesOfDay(r[c("End")].toString());
            // Also catches an activity whose End is missing or unreadable. A trip at 08:00 with a
            // duration of 25 ends at 480 + 25 = 505.
            if (end < 0)
                end = begin + storedInt(r[c("Duration")]);
            e.begin = begin;
            // Keeps the event within its day: 23:30 plus 60 minutes gives 1470 and is cut to 1440.
            // An end before the start becomes the start, an event of no length.
            e.end = std::clamp(end, begin, 1440);
            e.category = categories.categoryOf(storedInt(r[c("Activity_ID")]));
            const int day = storedInt(r[c("Day")]);
            MemberRows &m = rows[storedInt(r[c("Person_ID")])];
            const QString status = r[c("Activity_Status")].toString();
            if (status == QLatin1String("F") && r[c("Current")].toString() == QLatin1String("1")) {
                m.finalByDay[day].append(e);
            }
            // Finalizing a day turns its plans into the diary in place: an
            // event's first version is what was planned, the same as the
            // final one unless the day changed it.
            if (r[c("Type")].toString() != QLatin1String("D")) {
                // The lowest sequence wins whatever the order of the rows: with 3, 1, 2 the 1
                // replaces the 3 and the 2 is ignored. The day is kept with it, so an event moved
                // later still shows on the day it was planned for.
                const int seq = storedInt(r[c("Event_Sequence")]);
                const auto known = m.planned.constFind(e.event);
                if (known == m.planned.cend() || seq < known.value().first)
                    m.planned.insert(e.event, {seq, {day, e}});
            }
        });
    }

    // One open day of one member clears it. It stays true for a household without members, hence
    // the extra test below.
    bool allFinal = true;
    // Reads the same source again, so a source must be able to deliver its rows more than once.
    // The audit decides who is a member; rows of other persons are dropped.
    for (const MemberAudit &audit : auditHousehold(source)) {
        ReportMember member;
        member.audit = audit;
        const MemberRows m = rows.value(audit.person);
        QMap<int, QList<TimelineEvent>> plannedByDay;
        for (const auto &p : m.planned)
            plannedByDay[p.second.first].append(p.second.second);
        // Seven days are made even when there are no rows, since the pictures and the sums per day
        // count on days 1 to 7.
        for (int d = 1; d <= 7; ++d) {
            ReportDay day;
            day.day = d;
            day.date = h.week.isValid() ? h.week.addDays(d - 1) : QDate();
            day.status = day.date.isValid() ? m.statuses.value(day.date) : QString();
            day.planned = plannedByDay.value(d);
            day.final = m.finalByDay.value(d);
            sortByTime(day.planned);
            sortByTime(day.final);
            if (day.status == QLatin1String("F")) {
                QList<DaySpan> spans;
                for (const TimelineEvent &e : day.final)
                    spans.append({e.begin, e.end});
                day.gaps = gapSpans(spans);
                day.overlaps = overlapSpans(spans);
            } else {
                allFinal = false;
                // Today is not yet past. The count runs over members: two members with the same
                // open day add 2.
                if (day.date.isValid() && day.date < rules.today)
                    ++h.daysPastOpen;
            }
            member.days.append(day);
        }
        h.members.append(member);
    }
    // The order of the tests matters: a household counts as Complete only once its week has begun,
    // and one whose week is over stays in Finalizing while a day is open.
    if (!interviewed || !h.week.isValid())
        h.stage = HouseholdStage::Interview;
    else if (rules.today < h.week)
        h.stage = HouseholdStage::Planning;
    else if (allFinal && !h.members.isEmpty())
        h.stage = HouseholdStage::Complete;
    else
        h.stage = HouseholdStage::Finalizing;
    return h;
}

// The tables a report reads.
const QStringList &reportTables()
{
    // A table left out here is not loaded, and the source then delivers no rows for it, without an
    // error.
    static const QStringList names{
        QStringLiteral("Groups"),           QStringLiteral("Users"),
        QStringLiteral("Activities"),       QStringLiteral("Finalize_Status"),
        QStringLiteral("Suggested_Events"), QStringLiteral("Answer"),
        QStringLiteral("Schedule")};
    return names;
}

} // namespace

SurveyReport buildReport(AnalysisStore &store, const ActivityCategories &categories,
                         const ReportRules &rules)
{
    SurveyReport report;
    QHash<int, QString> lastArrival;
    // The texts are compared as strings, which finds the latest because they start with an ISO
    // date.
    for (const Arrival &a : store.arrivals())
        lastArrival[a.household] = std::max(lastArrival.value(a.household), a.received);
    ReportOverview &o = report.overview;
    const QList<int> ids = store.households();
    // A batch of households is read with one query per table: a query per
    // household and table would spend the time on round trips, and a query
    // per table for the whole survey would keep all of it in memory.
    constexpr qsizetype Batch = 256;
    QHash<QString, QHash<int, QList<StoreRow>>> batch;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        if (i % Batch == 0) {
            batch.clear();
            // The ids must be in ascending order, since a batch is fetched as the range from its
            // first to its last id. Of 300 households, the first batch takes positions 0 to 255
            // and the second 256 to 299.
            const int last = ids[std::min(i + Batch, ids.size()) - 1];
            for (const QString &name : reportTables()) {
                QHash<int, QList<StoreRow>> &rows = batch[name];
                store.forEachRowIn(storeTable(name), id, last, [&](const StoreRow &r) {
                    // The first column holds the household number and sorts the mixed rows of the
                    // batch back to their households.
                    rows[r[0].toString().toInt()].append(r);
                });
            }
        }
        // Refers to the batch without copying it, so it may be used only until the next batch is
        // loaded.
        const HouseholdRows source = [&batch, id](const StoreTable &table,
                                                  const std::function<void(const StoreRow &)> &f) {
            for (const StoreRow &r : batch.value(table.name).value(id))
                f(r);
        };
        ReportHousehold h = readHousehold(source, id, categories, rules);
        h.lastArrival = lastArrival.value(id);
        if (!h.lastArrival.isEmpty()) {
            const QDate arrived = QDate::fromString(h.lastArrival.left(10), Qt::ISODate);
            h.daysSinceArrival = int(arrived.daysTo(rules.today));
        }
        // A household still in its week that has not sent for a while, or
        // has days behind it not finalized, needs a call.
        const bool inWeek = h.stage == HouseholdStage::Finalizing;
        // The limit itself counts: with daysWithoutArrival at 3, an arrival three days ago is
        // already too old. A negative value stands for no arrival.
        h.behind = inWeek && (h.daysPastOpen > 0 || h.daysSinceArrival < 0 ||
                              h.daysSinceArrival >= rules.daysWithoutArrival);
        // Indexed by the enum value, in the order overviewPage() reads it.
        ++o.stages[size_t(h.stage)];
        o.members += int(h.members.size());
        // Counts days of members, not of households: two members who finalized day 1 add 2 to the
        // first entry.
        for (const ReportMember &m : h.members)
            for (const ReportDay &d : m.days)
                if (d.status == QLatin1String("F"))
                    ++o.finalizedPerDay[size_t(d.day - 1)];
        o.lastArrival = std::max(o.lastArrival, h.lastArrival);
        if (h.behind)
            o.behind.append(id);
        // The household is moved away here, so everything that reads h has to come before.
        report.households.append(std::move(h));
    }
    return report;
}

} // namespace vanto::admin
