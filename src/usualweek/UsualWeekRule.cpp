/*
 * Works out a suggested week from plain input, without database or window. Each typical activity
 * with fixed days and times is cut into pieces that lie within one day; the pieces compete for
 * time, longer activities first, and the losers are listed with a reason. The kept pieces are put
 * in day and time order, given a trip in front where one makes sense, and passed to settleTrips,
 * which follows the member from place to place and marks trips that lead nowhere new. That walk
 * relies on the sorted order.
 */
#include "UsualWeekRule.h"

#include <algorithm>
#include <cmath>

namespace vanto::usualweek {

namespace {

// One day's share of a suggested activity.
struct Piece
{
    int day = 0;
    int start = 0;
    int end = 0;
    int activity = 0; // index into the input's activities
    int length = 0;   // of the whole activity, which decides an overlap
    // Set on the part of an overnight activity that starts the next day at 0; such a piece gets no
    // trip.
    bool afterMidnight = false;
};

// The ends are exclusive: 9:00 to 10:00 and 10:00 to 11:00 only touch and do not overlap.
bool overlaps(int aStart, int aEnd, int bStart, int bEnd)
{
    return aStart < bEnd && bStart < aEnd;
}

// Days run from 1 to 7 and wrap around: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
int nextDay(int day)
{
    return day % 7 + 1;
}

// An end before the start means the activity runs past midnight. 22:00 to 06:00 on day 7 gives
// 22:00 to EndOfDay on day 7 and 0:00 to 06:00 on day 1 of the same week, both with the full
// length of eight hours. An activity that ends exactly at midnight gives one piece, and equal
// start and end give none.
QList<Piece> piecesOf(const TypicalActivity &a, int index)
{
    QList<Piece> pieces;
    if (!a.fixedDays || !a.fixedTime || !a.start || !a.end || *a.start == *a.end)
        return pieces;
    const int start = *a.start, end = *a.end;
    const bool crossesMidnight = end < start;
    const int length = crossesMidnight ? EndOfDay - start + end : end - start;
    for (int d = 1; d <= 7; ++d) {
        if (!a.days[std::size_t(d - 1)])
            continue;
        if (!crossesMidnight) {
            pieces.append({d, start, end, index, length, false});
            continue;
        }
        pieces.append({d, start, EndOfDay, index, length, false});
        if (end > 0)
            pieces.append({nextDay(d), 0, end, index, length, true});
    }
    return pieces;
}

} // namespace

UsualWeek suggestUsualWeek(const UsualWeekInput &in)
{
    QList<Piece> pieces;
    for (qsizetype i = 0; i < in.activities.size(); ++i)
        pieces.append(piecesOf(in.activities[i], int(i)));
    // The longer activity first; among equals the earlier one in the
    // interview, then the earlier day and time.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        if (a.length != b.length)
            return a.length > b.length;
        if (a.activity != b.activity)
            return a.activity < b.activity;
        if (a.day != b.day)
            return a.day < b.day;
        return a.start < b.start;
    });

    UsualWeek week;
    QList<Piece> kept;
    // Longer activities come first, so a piece once kept is never pushed out by a later one. The
    // two halves of a night are judged separately: one can be kept and the other left out.
    for (const Piece &p : pieces) {
        // A piece on a day that is not open is dropped without an entry in leftOut.
        if (!in.openDays[std::size_t(p.day - 1)])
            continue;
        const qint32 activityId = in.activities[p.activity].activityId;
        std::optional<LeftOut> out;
        for (const PlannedEvent &e : in.planned) {
            if (e.day != p.day)
                continue;
            // The same activity planned on that day blocks the piece whatever its times, even when
            // the event has none. An overlap below needs both times.
            if (e.activityId == activityId) {
                out = LeftOut{
                    p.day, activityId, p.start, p.end, LeftOut::Reason::AlreadyPlanned, activityId};
                break;
            }
            if (e.start && e.end && overlaps(p.start, p.end, *e.start, *e.end)) {
                out = LeftOut{p.day,       activityId, p.start, p.end, LeftOut::Reason::Overlaps,
                              e.activityId};
                break;
            }
        }
        if (!out) {
            // Only kept pieces block others. With work from 9:00 to 17:00 kept, sport from 16:00
            // to 18:00 is left out and names work as the cause.
            for (const Piece &k : kept) {
                if (k.day == p.day && overlaps(p.start, p.end, k.start, k.end)) {
                    out = LeftOut{p.day,
                                  activityId,
                                  p.start,
                                  p.end,
                                  LeftOut::Reason::Overlaps,
                                  in.activities[k.activity].activityId};
                    break;
                }
            }
        }
        if (out)
            week.leftOut.append(*out);
        else
            kept.append(p);
    }

    auto byDayAndTime = [](const auto &a, const auto &b) {
        return a.day != b.day ? a.day < b.day : a.start < b.start;
    };
    std::stable_sort(kept.begin(), kept.end(), byDayAndTime);
    std::stable_sort(week.leftOut.begin(), week.leftOut.end(), byDayAndTime);

    for (const Piece &p : kept) {
        const TypicalActivity &a = in.activities[p.activity];
        const qint32 place = a.places.isEmpty() ? UnknownLocationId : a.places.first();
        // The continuation after midnight is no new journey; an activity at
        // midnight leaves no time for one on its day.
        const int departure = std::max(0, p.start - std::max(1, in.tripMinutes));
        if (in.travelMode && !p.afterMidnight && place != UnknownLocationId &&
            departure < p.start) {
            Suggestion trip;
            trip.day = p.day;
            trip.eventType = QStringLiteral("T");
            trip.activityId = a.activityId;
            trip.locationId = place;
            trip.start = departure;
            trip.end = p.start;
            trip.companions = a.companions;
            trip.modeId = *in.travelMode;
            trip.vehicleId = preselectedVehicle(*in.travelMode, in.vehicles).value_or(0);
            // The trip must stand directly before its activity: prepareOffer looks at the next
            // entry to decide whether the trip may stay.
            week.suggestions.append(trip);
        }
        Suggestion s;
        s.day = p.day;
        s.eventType = QStringLiteral("A");
        s.activityId = a.activityId;
        s.locationId = place;
        s.start = p.start;
        s.end = p.end;
        s.companions = a.companions;
        week.suggestions.append(s);
    }
    // Only where the member goes.
    const QList<bool> needed =
        settleTrips(week.suggestions, QList<bool>(week.suggestions.size(), true));
    QList<Suggestion> going;
    for (qsizetype i = 0; i < week.suggestions.size(); ++i)
        if (needed[i])
            going.append(week.suggestions[i]);
    week.suggestions = going;
    return week;
}

// Expects the suggestions sorted by day and time, and writes each trip's origin into the list it
// is given. Each day starts at home, and only a kept activity moves the member, not the trip
// itself. If a night at work runs into the morning, the piece at 0:00 sets the place to work, so a
// later trip home starts there and is needed. Entries beyond the end of kept count as not kept.
QList<bool> settleTrips(QList<Suggestion> &suggestions, const QList<bool> &kept)
{
    QList<bool> needed(suggestions.size(), true);
    int day = 0;
    qint32 here = HomeLocationId;
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        Suggestion &s = suggestions[i];
        if (s.day != day) {
            day = s.day;
            here = HomeLocationId;
        }
        if (s.eventType == QLatin1String("T")) {
            // After an activity at an unknown place the origin becomes 0, and the next trip stays
            // needed, since its destination is known.
            s.originLocationId = here == UnknownLocationId ? 0 : here;
            needed[i] = here != s.locationId;
        } else if (i < kept.size() && kept[i]) {
            here = s.locationId;
        }
    }
    return needed;
}

int tripMinutesFrom(const QVariant &setting)
{
    bool ok = false;
    const double minutes = setting.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(minutes))
        return DefaultTripMinutes;
    const double onGrid = std::round(minutes / 5) * 5;
    return int(std::clamp(onGrid, 5.0, 120.0));
}

} // namespace vanto::usualweek
