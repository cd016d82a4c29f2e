/*
 * Measures how completely each household member kept the survey diary and prints the figures as a
 * text table or as CSV. auditRows does the counting: it reads one household's tables into lookups
 * keyed by household and person, then walks the members and derives every figure from those
 * lookups. The rows arrive through a callback, which rowsOf builds for a store, so the counting
 * does not depend on where they come from. The span functions find uncovered and doubly covered
 * time within one day, in minutes from 0 to 1440.
 */
#include "Audit.h"

#include "Csv.h"
#include "StoreColumns.h"
#include "TerminalText.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTime>
#include <algorithm>

namespace vanto::admin {

namespace {

using Key = QPair<int, int>; // household, person

// Minutes after midnight; 23:59:59 is the end of the day.
int minutesOf(const QString &time)
{
    // "08:30:00" gives 510. An empty or unreadable time gives -1, which callers must test for, and
    // seconds are dropped.
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        return -1;
    if (t == QTime(23, 59, 59))
        return 1440;
    return t.hour() * 60 + t.minute();
}

// Both sweeps below go through the day once from left to right and are right only if the spans
// come in order of their begin.
void sortSpans(QList<DaySpan> &spans)
{
    std::stable_sort(spans.begin(), spans.end(), [](const DaySpan &a, const DaySpan &b) {
        return a.begin < b.begin || (a.begin == b.begin && a.end < b.end);
    });
}

} // namespace

// With a threshold of 10, the spans 0-480 and 485-1000 give one gap, 1000-1440: the 5 minutes
// between them are too short to count. A hole of exactly the threshold does not count either, and
// no spans at all give one gap of the whole day.
QList<DaySpan> gapSpans(QList<DaySpan> spans, int threshold)
{
    sortSpans(spans);
    int covered = 0;
    QList<DaySpan> gaps;
    for (const DaySpan &s : spans) {
        if (s.begin - covered > threshold)
            gaps.append({covered, s.begin});
        // The maximum keeps a short span lying inside a longer one from pulling the covered time
        // back.
        covered = std::max(covered, s.end);
    }
    if (1440 - covered > threshold)
        gaps.append({covered, 1440});
    return gaps;
}

// Each span is compared with the furthest end reached so far and gives at most one overlap. Spans
// 60-120, 90-100 and 110-150 give 90-100 and 110-120. Spans that only touch do not overlap.
QList<DaySpan> overlapSpans(QList<DaySpan> spans)
{
    sortSpans(spans);
    QList<DaySpan> overlaps;
    // -1 means that no span has been seen yet.
    int reach = -1;
    for (const DaySpan &s : spans) {
        if (reach >= 0 && s.begin < reach)
            overlaps.append({s.begin, std::min(reach, s.end)});
        reach = std::max(reach, s.end);
    }
    return overlaps;
}

int countGaps(QList<DaySpan> spans, int threshold)
{
    return int(gapSpans(std::move(spans), threshold).size());
}

int countOverlaps(QList<DaySpan> spans)
{
    return int(overlapSpans(std::move(spans)).size());
}

int minutesOfDay(const QString &time)
{
    return minutesOf(time);
}

namespace {

// One household at a time, so that memory stays bounded however many there are.
void auditRows(const HouseholdRows &rows, QList<MemberAudit> &out)
{
    // Groups has to be read first, because the member records and the Schedule rows both look up
    // their household's week here. A start date that cannot be read leaves an invalid week.
    QHash<int, QDate> weeks;
    {
        const StoreColumns c(QStringLiteral("Groups"));
        rows(c.table, [&](const StoreRow &r) {
            weeks.insert(storedInt(r[0]),
                         QDate::fromString(r[c("Schedule_Begin")].toString(), Qt::ISODate));
        });
    }
    // An ordered map, so that members come out by household and then by person id.
    QMap<Key, MemberAudit> members;
    {
        const StoreColumns c(QStringLiteral("Users"));
        rows(c.table, [&](const StoreRow &r) {
            MemberAudit m;
            m.household = storedInt(r[0]);
            m.person = storedInt(r[c("Person_ID")]);
            m.name =
                (r[c("First_Name")].toString() + QLatin1Char(' ') + r[c("Last_Name")].toString())
                    .trimmed();
            m.week = weeks.value(m.household);
            members.insert({m.household, m.person}, m);
        });
    }
    // Day statuses by member and date.
    QHash<Key, QHash<QDate, QString>> statuses;
    {
        const StoreColumns c(QStringLiteral("Finalize_Status"));
        rows(c.table, [&](const StoreRow &r) {
            statuses[{storedInt(r[0]), storedInt(r[c("Person_ID")])}].insert(
                QDate::fromString(r[c("Day_Finalize_Date")].toString(), Qt::ISODate),
                r[c("Day_Finalize_Status")].toString().trimmed().toUpper());
        });
    }
    QHash<Key, QList<int>> suggested; // member -> events
    {
        const StoreColumns c(QStringLiteral("Suggested_Events"));
        rows(c.table, [&](const StoreRow &r) {
            suggested[{storedInt(r[0]), storedInt(r[c("Person_ID")])}].append(
                storedInt(r[c("Event_ID")]));
        });
    }
    QSet<QPair<Key, QPair<int, int>>> answered; // member, event, sequence
    {
        const StoreColumns c(QStringLiteral("Answer"));
        rows(c.table, [&](const StoreRow &r) {
            answered.insert(
                {{storedInt(r[0]), storedInt(r[c("person_id")])},
                 {storedInt(r[c("Event_Id")], -1), storedInt(r[c("Event_Sequence")], -1)}});
        });
    }

    const StoreColumns c(QStringLiteral("Schedule"));
    struct MemberEvents
    {
        // A set of sequences, so a sequence that appears in two rows of an event counts as one
        // version.
        QMap<int, QSet<int>> versions; // event -> sequences
        QSet<int> cancelled;           // events with a "D" version
        QSet<int> current;             // events with a current version
        QSet<int> trips;
        // Counts "D" rows, whereas the cancelled set holds events: two such rows of one event make
        // two cancellations but one cancelled event.
        int cancellations = 0;
        QMap<int, QList<DaySpan>> finalSpans; // day -> spans
    };
    QHash<Key, MemberEvents> schedule;
    // Every row feeds the version, cancellation and trip lookups. Only current, finalized rows of
    // the survey week go on to be placed on a day.
    rows(c.table, [&](const StoreRow &r) {
        const Key key{storedInt(r[0]), storedInt(r[c("Person_ID")])};
        MemberEvents &me = schedule[key];
        me.versions[storedInt(r[c("Event_ID")])].insert(storedInt(r[c("Event_Sequence")]));
        if (r[c("Type")].toString() == QLatin1String("D")) {
            ++me.cancellations;
            me.cancelled.insert(storedInt(r[c("Event_ID")]));
        }
        if (r[c("Current")].toString() == QLatin1String("1"))
            me.current.insert(storedInt(r[c("Event_ID")]));
        if (r[c("Event_Type")].toString() == QLatin1String("T"))
            me.trips.insert(storedInt(r[c("Event_ID")]));
        const QDate week = weeks.value(key.first);
        // Without a valid week the week test is skipped; that does no harm to the counts, since no
        // day of such a member is then treated as finalized.
        if (r[c("Current")].toString() != QLatin1String("1") ||
            r[c("Activity_Status")].toString() != QLatin1String("F") ||
            (week.isValid() && r[c("Week_Beg_Date")].toString() != week.toString(Qt::ISODate)))
            return;
        const int begin = minutesOf(r[c("Start")].toString());
        if (begin < 0)
            return; // an event with no time cannot be placed on the day
        // As the program places an event: a trip is its start plus its
        // duration, whatever End holds; an activity ends at its End.
        int end = r[c("End")].isNull() || r[c("Event_Type")].toString() == QLatin1String("T")
                      ? -1
                      : minutesOf(r[c("End")].toString());
        // Reached by trips, by activities with no End and by those whose End cannot be read. A
        // start at 08:00 with a duration of 25 gives 480 to 505.
        if (end < 0)
            end = begin + storedInt(r[c("Duration")]);
        me.finalSpans[storedInt(r[c("Day")])].append({begin, end});
    });

    // The members from Users decide who gets a result. One without any events still gets a record,
    // as the lookups return empty values, while events of a person not in Users are left out.
    for (auto it = members.begin(); it != members.end(); ++it) {
        MemberAudit m = it.value();
        const QHash<QDate, QString> days = statuses.value(it.key());
        const MemberEvents me = schedule.value(it.key());
        // Each of the seven days falls into exactly one of three counters, so these add up to 7.
        // With no valid week all seven count as not finalized.
        for (int d = 1; d <= 7; ++d) {
            const QString status = m.week.isValid() ? days.value(m.week.addDays(d - 1)) : QString();
            if (status == QLatin1String("F")) {
                ++m.daysComplete;
                // Gaps and overlaps are counted on finalized days only. A finalized day without
                // any placed event counts as one gap from midnight to midnight.
                const QList<DaySpan> spans = me.finalSpans.value(d);
                m.gaps += countGaps(spans);
                m.overlaps += countOverlaps(spans);
            } else if (status == QLatin1String("I")) {
                ++m.daysIncomplete;
            } else {
                ++m.daysNotFinalized;
            }
        }
        m.cancellations = me.cancellations;
        for (auto ev = me.versions.begin(); ev != me.versions.end(); ++ev) {
            ++m.events;
            const int n = int(ev.value().size());
            m.versions += n;
            m.maxVersions = std::max(m.maxVersions, n);
            if (n > 1)
                ++m.changedEvents;
            // Each replaced version is the one its decision questions are about.
            for (int seq : ev.value()) {
                // A version was replaced if the next sequence number exists. Sequences 1, 2 and 4
                // give three versions but one question, for sequence 1, since 3 is absent.
                if (!ev.value().contains(seq + 1))
                    continue;
                ++m.questionsAsked;
                // The answer is looked up under the replaced version's own sequence, not under
                // that of the version which took its place.
                if (answered.contains({it.key(), {ev.key(), seq}}))
                    ++m.questionsAnswered;
            }
        }
        for (int event : suggested.value(it.key())) {
            ++m.suggested;
            // Such an event is counted as suggested and in none of the outcomes below, so the
            // outcomes may add up to less than the suggested total.
            if (!me.versions.contains(event))
                continue;
            // The order of the tests matters: a cancelled event may also have several versions,
            // and it must count as cancelled only. An event counts as unchanged when it has a
            // single version and a current row.
            if (me.cancelled.contains(event))
                ++m.suggestedCancelled;
            else if (me.versions.value(event).size() > 1 || !me.current.contains(event))
                ++m.suggestedChanged;
            else {
                ++m.suggestedUnchanged;
                if (me.trips.contains(event))
                    ++m.suggestedTripsUnchanged;
            }
        }
        out.append(m);
    }
}

} // namespace

QList<MemberAudit> auditHousehold(const HouseholdRows &rows)
{
    QList<MemberAudit> out;
    auditRows(rows, out);
    return out;
}

// The returned function keeps a reference to the store, so the store must outlive it.
HouseholdRows rowsOf(AnalysisStore &store, int household)
{
    return [&store, household](const StoreTable &table,
                               const std::function<void(const StoreRow &)> &row) {
        store.forEachRow(table, household, row);
    };
}

// The lookups are dropped after each household, and only the finished member records pile up.
QList<MemberAudit> auditStore(AnalysisStore &store)
{
    QList<MemberAudit> out;
    for (int h : store.households())
        auditRows(rowsOf(store, h), out);
    return out;
}

namespace {

// The order must match that of cells, because the CSV pairs headings and values by position alone.
QStringList header()
{
    return {QStringLiteral("Household_ID"),
            QStringLiteral("Person_ID"),
            QStringLiteral("Name"),
            QStringLiteral("Week"),
            QStringLiteral("Days_Complete"),
            QStringLiteral("Days_Incomplete"),
            QStringLiteral("Days_Not_Finalized"),
            QStringLiteral("Gaps_Over_10_Min"),
            QStringLiteral("Overlaps"),
            QStringLiteral("Events"),
            QStringLiteral("Versions"),
            QStringLiteral("Changed_Events"),
            QStringLiteral("Max_Versions"),
            QStringLiteral("Cancellations"),
            QStringLiteral("Questions_Asked"),
            QStringLiteral("Questions_Answered"),
            QStringLiteral("Suggested"),
            QStringLiteral("Suggested_Unchanged"),
            QStringLiteral("Suggested_Changed"),
            QStringLiteral("Suggested_Cancelled"),
            QStringLiteral("Suggested_Trips_Unchanged")};
}

// Gives 21 cells: four for identity and week, then 17 numbers. The headings above and the table's
// titles follow the same order, so a new figure has to be added in all three places.
QStringList cells(const MemberAudit &m)
{
    QStringList c{QString::number(m.household), QString::number(m.person), m.name,
                  m.week.isValid() ? m.week.toString(Qt::ISODate) : QString()};
    for (int n : {m.daysComplete, m.daysIncomplete, m.daysNotFinalized, m.gaps, m.overlaps,
                  m.events, m.versions, m.changedEvents, m.maxVersions, m.cancellations,
                  m.questionsAsked, m.questionsAnswered, m.suggested, m.suggestedUnchanged,
                  m.suggestedChanged, m.suggestedCancelled, m.suggestedTripsUnchanged})
        c.append(QString::number(n));
    return c;
}

} // namespace

QString formatAuditTable(const QList<MemberAudit> &rows)
{
    const QStringList titles{
        QStringLiteral("Household"), QStringLiteral("Person"),    QStringLiteral("Name"),
        QStringLiteral("Week"),      QStringLiteral("Done"),      QStringLiteral("Begun"),
        QStringLiteral("Open"),      QStringLiteral("Gaps"),      QStringLiteral("Overlaps"),
        QStringLiteral("Events"),    QStringLiteral("Versions"),  QStringLiteral("Changed"),
        QStringLiteral("Max"),       QStringLiteral("Cancelled"), QStringLiteral("Asked"),
        QStringLiteral("Answered"),  QStringLiteral("Suggested"), QStringLiteral("Kept"),
        QStringLiteral("Altered"),   QStringLiteral("Dropped"),   QStringLiteral("TripsKept")};
    QList<QStringList> table{titles};
    for (const MemberAudit &m : rows) {
        QStringList c = cells(m);
        // One line per member: line breaks in a name would break the table,
        // and a name's control characters would reach the terminal.
        c[2] = printable(c[2].simplified());
        // A longer name keeps 23 characters and gets an ellipsis, so the column is at most 24
        // wide.
        if (c[2].size() > 24)
            c[2] = c[2].left(23) + QChar(0x2026);
        table.append(c);
    }
    // One width per title; a row with more cells than there are titles would index past the end of
    // this list.
    QList<int> widths(titles.size(), 0);
    for (const QStringList &r : table)
        for (qsizetype i = 0; i < r.size(); ++i)
            widths[i] = std::max(widths[i], int(r[i].size()));
    QString out;
    for (const QStringList &r : table) {
        QStringList padded;
        // Columns 2 and 3, the name and the week, line up on the left and the numbers on the
        // right.
        for (qsizetype i = 0; i < r.size(); ++i)
            padded.append(i == 2 || i == 3 ? r[i].leftJustified(widths[i])
                                           : r[i].rightJustified(widths[i]));
        QString line = padded.join(QStringLiteral("  "));
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    }
    if (rows.isEmpty())
        out += QStringLiteral("No households in the store.\n");
    return out;
}

// Names go in at full length here, unlike in the table. With no members the result is the heading
// line alone.
QString auditCsv(const QList<MemberAudit> &rows)
{
    QString out = csvLine(header());
    for (const MemberAudit &m : rows)
        out += csvLine(cells(m));
    return out;
}

} // namespace vanto::admin
