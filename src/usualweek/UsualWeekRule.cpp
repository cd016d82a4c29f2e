#include "UsualWeekRule.h"

#include <algorithm>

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
    bool afterMidnight = false;
};

bool overlaps(int aStart, int aEnd, int bStart, int bEnd)
{
    return aStart < bEnd && bStart < aEnd;
}

int nextDay(int day)
{
    return day % 7 + 1;
}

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
    for (const Piece &p : pieces) {
        if (!in.openDays[std::size_t(p.day - 1)])
            continue;
        const qint32 activityId = in.activities[p.activity].activityId;
        std::optional<LeftOut> out;
        for (const PlannedEvent &e : in.planned) {
            if (e.day != p.day)
                continue;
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

    int day = 0;
    qint32 lastPlace = HomeLocationId;
    for (const Piece &p : kept) {
        const TypicalActivity &a = in.activities[p.activity];
        const qint32 place = a.places.isEmpty() ? UnknownLocationId : a.places.first();
        if (p.day != day) {
            day = p.day;
            lastPlace = HomeLocationId;
        }
        // A trip where the member goes to a known place other than the one
        // of the day's previous activity (home at the start of the day), by
        // a mode the interview gave; the continuation after midnight is no
        // new journey.
        if (in.travelMode && !p.afterMidnight && place != UnknownLocationId && place != lastPlace) {
            Suggestion trip;
            trip.day = p.day;
            trip.eventType = QStringLiteral("T");
            trip.activityId = a.activityId;
            trip.locationId = place;
            trip.start = p.start;
            trip.end = p.start;
            trip.companions = a.companions;
            trip.modeId = *in.travelMode;
            trip.vehicleId = *in.travelMode == HouseholdVehicleMode ? in.householdVehicle : 0;
            trip.originLocationId = lastPlace;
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
        if (place != UnknownLocationId)
            lastPlace = place;
    }
    return week;
}

} // namespace vanto::usualweek
