/*
 * Builds a complete survey database in a temporary folder when a Survey is constructed, and leaves
 * it open in db for the benchmark that holds it. The constructor creates the file with its logins,
 * opens it, and then fills it with 40 x 4 x 280 x 3 = 134,400 schedule rows and 40 x 24 x 400 =
 * 384,000 GPS points in one transaction. The random generator has a fixed seed, so each build
 * draws the same values. The Survey must outlive every use of db and path, because the folder is
 * removed with it.
 */
#pragma once

// The 50 MB survey file the benchmarks share: forty households' long
// surveys, made with the staff tool's own code in a temporary folder.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

namespace vanto::bench {

// A long survey of many households: schedule versions with their texts,
// decision answers, and the GPS points of recorded trips, which make up
// most of a real file.
struct Survey
{
    // Has to stay ahead of db: members are destroyed in reverse order, so the database object goes
    // before its folder.
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;
    QString path;

    Survey()
    {
        path = dir.filePath("vanto.mdb");
        QList<admin::HouseholdLogin> logins;
        // The first value is the household's number, which fill() uses again as Group_ID.
        for (int g = 1; g <= 40; ++g)
            logins.append({g, 1000 + g, g * 7});
        admin::createSurveyFile(path, logins);
        db = std::make_unique<DEVanto>(path);
        db->openConnection();
        fill();
    }

    void fill()
    {
        Connection &c = db->ConnectionVanto();
        // All values come from this one sequence, so adding, dropping or moving a draw changes
        // every value after it.
        QRandomGenerator rng(2027);
        // bounded(n) yields 0 to n - 1, so the 10 and 4 used as limits below must match the
        // lengths of these two arrays.
        const char *notes[] = {"home to work",
                               "grocery shopping",
                               "pick up kids from school",
                               "lunch with colleagues",
                               "gym",
                               "visit parents",
                               "doctor",
                               "I don't know yet",
                               "church",
                               "soccer practice"};
        const char *persons[] = {"|:", "|1|:", "|1|2|:", "|2|3|1000|:"};
        Transaction tx(c);
        Statement sched(c, "INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, "
                           "Event_ID, Event_Sequence, Current, Type, Activity_Status, Event_Type, "
                           "Activity_ID, Location_ID, Mode_Id, Start, \"End\", Duration, "
                           "Know_Act_Time, Description, Involved_Persons, EntryDate) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?)");
        Statement point(c, "INSERT INTO GPS_Tracking_Data (Trip_ID, GPS_Time, Latitude, "
                           "Longitude, Speed) VALUES (?, ?, ?, ?, ?)");
        const QDateTime begin(QDate(2027, 3, 1), QTime(6, 0));
        for (int g = 1; g <= 40; ++g) {
            // Starts again for each household and runs on over its four persons, 1 to 1,120, so an
            // event is identified only together with its Group_ID.
            int eventId = 0;
            for (int p = 1; p <= 4; ++p) {
                for (int e = 0; e < 280; ++e) {
                    ++eventId;
                    for (int s = 1; s <= 3; ++s) {
                        // Between 360 and 1105 minutes, 06:00 to 18:25, so the end 45 minutes
                        // later is 19:10 at the latest and stays within the day. Each version
                        // draws its own start.
                        const int start = 6 * 60 + int(rng.bounded(150)) * 5;
                        sched.reset();
                        sched.bind(1, g).bind(2, p).bind(3, "2027-03-01").bind(4, e % 8 + 1);
                        sched.bind(5, eventId).bind(6, s).bind(7, s == 3 ? 1 : 0);
                        sched.bind(8, s == 1 ? "A" : "M").bind(9, e % 2 ? "T" : "F");
                        sched.bind(10, e % 3 ? "A" : "T").bind(11, 1001 + int(rng.bounded(60)));
                        sched.bind(12, 101 + int(rng.bounded(40))).bind(13, int(rng.bounded(8)));
                        sched.bind(14, QTime(start / 60, start % 60));
                        sched.bind(15, QTime((start + 45) / 60, (start + 45) % 60)).bind(16, 45);
                        sched.bind(17, notes[rng.bounded(10)]).bind(18, persons[rng.bounded(4)]);
                        sched.bind(
                            19, begin.addSecs(rng.bounded(600000)).toString("yyyy-MM-dd HH:mm:ss"));
                        sched.run();
                    }
                }
            }
            for (int trip = 1; trip <= 24; ++trip) {
                double lat = 34.05 + rng.bounded(0.2), lon = -118.25 + rng.bounded(0.2);
                // Trip 1 sets out from 07:00 and each further trip an hour later. Its 400 points,
                // one second apart, take under seven minutes, so a household's trips do not
                // overlap.
                QDateTime t = begin.addSecs(trip * 3600);
                for (int k = 0; k < 400; ++k) {
                    // A random walk: each step adds -100 to 99 millionths of a degree to the last
                    // position, so neighbouring points stay close.
                    lat += (rng.bounded(200) - 100) * 1e-6;
                    lon += (rng.bounded(200) - 100) * 1e-6;
                    t = t.addSecs(1);
                    point.reset();
                    // Household 2, trip 5 becomes 2005; ids stay unique as long as a household has
                    // fewer than 1,000 trips.
                    point.bind(1, g * 1000 + trip).bind(2, t.toString("yyyy-MM-dd HH:mm:ss"));
                    point.bind(3, lat).bind(4, lon).bind(5, double(rng.bounded(1200)) / 10.0);
                    point.run();
                }
            }
        }
        tx.commit();
    }
};

} // namespace vanto::bench
