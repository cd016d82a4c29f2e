#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace vanto {

// A recorded trip as the tracking map shows it: its points in order, its
// stored start and end (used for origin and destination when it has no
// points), and the words written at both ends.
struct MapTrip
{
    struct Point
    {
        QDateTime time;
        double longitude = 0;
        double latitude = 0;
    };

    QList<Point> points;
    QDateTime startTime;
    QDateTime endTime;
    double startLongitude = 0;
    double startLatitude = 0;
    double endLongitude = 0;
    double endLatitude = 0;
    // The words at the two ends; empty: the map's own, in the survey's language.
    QString originWord;
    QString destinationWord;
    // Run once the shown window has drawn the trip, while it stays open.
    std::function<void()> whenDrawn;
};

} // namespace vanto
