/*
 * Feeds hand-built XML answers to the GPS import and checks the rows and messages that come out.
 * Small builders nest text from point to trace to travel to answer, and each test passes the
 * result to ImportGpsTravel, ImportTripPoints or LoadTripTrack. Results are read back with SQL
 * from GPS_Trips and GPS_Tracking_Data, and messages from the shared prompts recorder. The tests
 * that import trips add a vehicle of household 12 first, because a trip is stored only for a unit
 * that a vehicle of the household carries.
 */
#include "GpsFixture.h"

#include "gps/GpsImport.h"

using namespace vanto;

namespace {

// Numbers go through QString::arg with its default of six significant digits, so a coordinate with
// more digits would be rounded before the import sees it.
QByteArray record(const char *utc, double lat, double lon, double speed)
{
    return QStringLiteral("<GPS:Record><GPS:UTC>%1</GPS:UTC><GPS:Lat>%2</GPS:Lat>"
                          "<GPS:Lon>%3</GPS:Lon><GPS:Speed>%4</GPS:Speed></GPS:Record>")
        .arg(QLatin1String(utc))
        .arg(lat)
        .arg(lon)
        .arg(speed)
        .toUtf8();
}

// The id is text rather than a number so that tests can pass forms such as "5.0" or "99999999999".
QByteArray trace(const QByteArray &id, const QByteArray &records)
{
    return "<GPS:Trace><GPS:Traceid>" + id + "</GPS:Traceid>" + records + "</GPS:Trace>";
}

QByteArray travel(const QByteArray &unit, const QByteArray &traces)
{
    return "<GPS:Travel><GPS:EDCU>" + unit + "</GPS:EDCU>" + traces + "</GPS:Travel>";
}

QByteArray answer(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<GPS:Answer xmlns:GPS=\"urn:x\">" + body + "</GPS:Answer>";
}

// The end lies 20 minutes 30 seconds after the start: 16:00:00 to 16:20:30 UTC, stored as 08:00:00
// to 08:20:30 local time.
const QByteArray TwoPoints = record("2002-11-13 16:00:00", 38.5, -121.7, 12.5) +
                             record("2002-11-13 16:20:30", 38.6, -121.8, 0);

class GpsImportTest : public GpsFixture
{
};

} // namespace

TEST_F(GpsImportTest, TripsAreStoredOnceWithStartAndEndOfTheirFirstAndLastPoint)
{
    addVehicle(3, 12);
    // Trace 502 has a middle point (4, 5, 6) that must show up nowhere in the trip's row, as only
    // the ends count.
    const QByteArray xml = answer(travel(
        "12", trace("501", TwoPoints) + trace("502", record("2002-11-13 18:00:00", 1, 2, 3) +
                                                         record("2002-11-13 18:05:00", 4, 5, 6) +
                                                         record("2002-11-13 18:10:00", 7, 8, 9))));
    // The return value counts the trips newly stored, not the traces read; the repeat further down
    // therefore gives 0.
    EXPECT_EQ(ImportGpsTravel(xml), 2);
    const QStringList expected = {
        // Times are local: eight hours behind the UTC of the answer.
        "12|3|1|501|2002-11-13 08:00:00|2002-11-13 08:20:30|38.5|-121.7|12.5|38.6|-121.8|0",
        "12|3|2|502|2002-11-13 10:00:00|2002-11-13 10:10:00|1|2|3|7|8|9"};
    const QString sql = QStringLiteral(
        "SELECT Group_ID, Vehicle_ID, Trip_ID, Trace_ID, Start_Time, End_Time, Start_Lat, "
        "Start_Lon, Start_Speed, End_Lat, End_Lon, End_Speed FROM GPS_Trips ORDER BY Trip_ID");
    EXPECT_EQ(rows(sql), expected);

    // The same answer again adds nothing.
    EXPECT_EQ(ImportGpsTravel(xml), 0);
    EXPECT_EQ(rows(sql), expected);
    // A trace that is already stored is passed over silently, without a message.
    EXPECT_TRUE(prompts.shown().isEmpty()) << messages().join(u'\n').toStdString();
}

// Trip numbers run per household and vehicle. Vehicle 3 of household 12 holds trips 1 and 2, so
// the new one is 3; trip 7 of household 13 has the same vehicle number but must not push it to 8.
TEST_F(GpsImportTest, NextTripOfAVehicleFollowsItsStoredTrips)
{
    addVehicle(3, 12);
    exec("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID) VALUES "
         "(12, 3, 1, 91), (12, 3, 2, 92), (13, 3, 7, 93)");
    EXPECT_EQ(ImportGpsTravel(answer(travel("12", trace("600", TwoPoints)))), 1);
    EXPECT_EQ(scalar("SELECT Trip_ID FROM GPS_Trips WHERE Trace_ID = 600").toInt(), 3);
    // The key joins vehicle and trip into one number, here 3 and 3 into 3003, and marks the trip's
    // rows in GPS_Tracking_Data.
    EXPECT_EQ(trackKey(3, 3), 3003);
}

// The unit is read as a leading number, so "12 units" finds the vehicle with unit 12. Trace 702
// lands on vehicle 5, which is stored with unit 0.
TEST_F(GpsImportTest, UnitNumbersFollowTheNumberRule)
{
    addVehicle(4, 12);
    addVehicle(5, 0);
    EXPECT_EQ(ImportGpsTravel(answer(travel("12 units", trace("701", TwoPoints)) +
                                     travel("", trace("702", TwoPoints)))),
              2);
    EXPECT_EQ(rows("SELECT Trace_ID, Vehicle_ID FROM GPS_Trips ORDER BY Trace_ID"),
              QStringList({"701|4", "702|5"}));
}

// Unit 44 exists, but only in household 13, so it counts as unknown here. Traces 802 (one point)
// and 803 (none) each give their own message, and trace 804 after them is still stored.
TEST_F(GpsImportTest, UnknownUnitsAndShortTracesAreToldAndSkipped)
{
    addVehicle(3, 12);
    addVehicle(8, 44, 13); // another household's unit
    const QByteArray xml =
        answer(travel("44", trace("801", TwoPoints)) +
               travel("12", trace("802", record("2002-11-13 16:00:00", 1, 1, 1)) +
                                trace("803", "") + trace("804", TwoPoints)));
    EXPECT_EQ(ImportGpsTravel(xml), 1);
    EXPECT_EQ(rows("SELECT Trace_ID FROM GPS_Trips"), QStringList({"804"}));
    const QString shortTrace = "Get Error to Parse Travel XML!\rNo start point or end point!";
    EXPECT_EQ(messages(), QStringList({"No such EDCU_ID!", shortTrace, shortTrace}));
}

// Trace 901 belongs to household 13 and vehicle 9, yet it blocks the same trace for household 12.
// Trace 902 comes twice in one answer and is stored the first time only, which leaves two rows in
// all.
TEST_F(GpsImportTest, ATraceIsStoredOnceWhateverTheHouseholdOrVehicle)
{
    addVehicle(3, 12);
    exec("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID) VALUES (13, 9, 1, 901)");
    EXPECT_EQ(
        ImportGpsTravel(answer(travel("12", trace("901", TwoPoints) + trace("901", TwoPoints)))),
        0);
    EXPECT_EQ(
        ImportGpsTravel(answer(travel("12", trace("902", TwoPoints) + trace("902", TwoPoints)))),
        1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips").toInt(), 2);
}

// An unreadable answer returns -1, which sets it apart from 0 for a readable answer with nothing
// new.
TEST_F(GpsImportTest, UnreadableAnswersAreToldAndStoreNothing)
{
    addVehicle(3, 12);
    // The last case nests 300 elements inside the unit, above the limit of 256, so it is refused
    // although its tags are balanced.
    struct Case
    {
        const char *name;
        QByteArray xml;
        QString reasonStart;
    } cases[] = {
        {"empty answer", QByteArray(), "No document element found"},
        {"cut off", answer(travel("12", trace("1", TwoPoints))).left(120), ""},
        {"html page", "<html><body>Nickname<br></body></html>", ""},
        {"nested deeper than any answer",
         answer(travel("12" + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300),
                       trace("1", TwoPoints))),
         "Elements are nested more than 256 deep."},
    };
    for (const Case &c : cases) {
        // Messages add up across cases; without this the checks of entries 0 and 1 would look at
        // the first case again.
        prompts.clear();
        EXPECT_EQ(ImportGpsTravel(c.xml), -1) << c.name;
        ASSERT_EQ(prompts.shown().size(), 2) << c.name;
        EXPECT_EQ(prompts.shown()[0].text, "Load XML Failed") << c.name;
        const QString detail = prompts.shown()[1].text;
        EXPECT_TRUE(detail.startsWith(c.reasonStart)) << c.name << ": " << detail.toStdString();
        // The detail text is parted by carriage returns: the reason first, then the line where
        // reading stopped.
        EXPECT_TRUE(detail.section(u'\r', 1, 1).startsWith("Line ")) << c.name;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips").toInt(), 0);
}

// The second trace number does not fit 32 bits (at most 2147483647). The import stops there, so
// trace 1003 is not stored although it is good, while 1001 stays and is counted: the result is 1,
// not -1.
TEST_F(GpsImportTest, AValueThatCannotBeStoredEndsTheImportKeepingEarlierTrips)
{
    addVehicle(3, 12);
    const QByteArray xml =
        answer(travel("12", trace("1001", TwoPoints) + trace("99999999999", TwoPoints) +
                                trace("1003", TwoPoints)));
    EXPECT_EQ(ImportGpsTravel(xml), 1);
    EXPECT_EQ(rows("SELECT Trace_ID FROM GPS_Trips"), QStringList({"1001"}));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(),
              "The GPS data could not be imported completely: The trace number \"99999999999\" "
              "is too large.\rPlease contact us about this error. Thanks.");

    // An unreadable time in the first point ends the import in the same way, here before anything
    // was stored.
    prompts.clear();
    EXPECT_EQ(ImportGpsTravel(
                  answer(travel("12", trace("1004", record("13/45/2002 10:00:00", 1, 1, 1) +
                                                        record("2002-11-13 10:00:00", 1, 1, 1))))),
              0);
    EXPECT_TRUE(prompts.lastText().contains("The time \"13/45/2002 10:00:00\" of trace 1004 "
                                            "cannot be read."))
        << prompts.lastText().toStdString();
}

// Both "5" and "5.0" match trace 5, so points from two trace elements join in document order, and
// trace 6 between them is left out. Unlike trip times, point times stay in UTC.
TEST_F(GpsImportTest, PointsOfOneTraceAreStoredInOrderInUtc)
{
    const QByteArray xml =
        answer(trace("5", record("2002-11-13 16:00:00", 1, 2, 3) +
                              record("2002-11-13 16:00:05", 4, 5, 6)) +
               "<GPS:Other>" + trace("6", record("2002-11-13 17:00:00", 9, 9, 9)) + "</GPS:Other>" +
               trace("5.0", record("2002-11-13 16:00:10", 7, 8, 0)));
    EXPECT_EQ(ImportTripPoints(3003, 5, xml), 3);
    EXPECT_EQ(rows("SELECT Trip_ID, GPS_Time, Latitude, Longitude, Speed FROM GPS_Tracking_Data "
                   "ORDER BY rowid"),
              QStringList({"3003|2002-11-13 16:00:00|1|2|3", "3003|2002-11-13 16:00:05|4|5|6",
                           "3003|2002-11-13 16:00:10|7|8|0"}));

    EXPECT_EQ(ImportTripPoints(3004, 6, "<GPS:Trace>"), -1);
    // The messages are not cleared in this test, so the heading is found from the end, one before
    // the detail.
    EXPECT_EQ(prompts.shown().at(prompts.shown().size() - 2).text, "Load Failed");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Tracking_Data WHERE Trip_ID = 3004").toInt(), 0);
}

TEST_F(GpsImportTest, TrackIsFetchedOnceAndFallsBackToItsEnds)
{
    // The trip's own ends differ from the served points (-121.1 against -121.5), so the origin
    // shows which source was used.
    GpsTrip trip;
    trip.VehicleId = 3;
    trip.TripId = 3;
    trip.TraceId = 77;
    trip.StartLon = -121.1;
    trip.StartLat = 38.1;
    trip.EndLon = -121.2;
    trip.EndLat = 38.2;
    QStringList asked;
    // Both speeds are 0 while the positions differ; NoMovement still becomes true.
    QByteArray served = answer(trace("77", record("2002-11-13 16:00:00", 38.5, -121.5, 0) +
                                               record("2002-11-13 16:00:05", 38.6, -121.6, 0)));
    // The lambda holds served by reference, so changing that variable later changes what the next
    // fetch returns.
    const GpsFetch fetch = [&](const QString &path) {
        asked << path;
        return served;
    };

    TripTrack t = LoadTripTrack(trip, fetch);
    EXPECT_EQ(asked, QStringList({"/EDCUdata.pl?op=rawdata&traceids=77&get_gpsrecords=1"}));
    ASSERT_EQ(t.Points.size(), 2);
    EXPECT_EQ(t.OriginLon, -121.5);
    EXPECT_EQ(t.DestinationLat, 38.6);
    EXPECT_TRUE(t.NoMovement);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Tracking_Data WHERE Trip_ID = 3003").toInt(), 2);

    // Stored points are not asked for again.
    t = LoadTripTrack(trip, fetch);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(t.Points.size(), 2);

    // No points anywhere: the two messages and the trip's own ends.
    trip.TripId = 4;
    // Trip 4 has the key 3004, under which no points are stored, so the fetch is asked again and
    // now gives an empty answer.
    served = QByteArray();
    prompts.clear();
    t = LoadTripTrack(trip, fetch);
    EXPECT_TRUE(t.Points.isEmpty());
    EXPECT_EQ(t.OriginLon, -121.1);
    EXPECT_EQ(t.DestinationLat, 38.2);
    // The first two messages of this call are passed over; only the closing pair is compared.
    EXPECT_EQ(messages().mid(2),
              QStringList({"GPS Tracking data were not found or can not connect to the Server "
                           "now.\rPlease report this error.",
                           "Can only show the Origin and Destination."}));
}
