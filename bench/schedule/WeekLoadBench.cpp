// Loading one member's week from a long survey: the eight columns' events
// against one indexed query that returns the same week's current rows.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ScheduleEvents.h"
#include "schedule/views/DayViewLoading.h"

#include "support/MedianReporter.h"

#include <DailyView.h>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vanto;

namespace {

// What the event loop does between two fills. Outside a running loop Qt
// runs deferred deletes only when asked for them by type.
void runPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr int Members = 5;
constexpr int Weeks = 40;
constexpr int EventsPerWeek = 50;
constexpr int VersionsPerEvent = 5; // 50,000 rows in all
// A Monday; the other weeks follow in steps of seven days, so each begins on a Monday, the last on
// 2028-10-02.
const QDate FirstWeek(2028, 1, 3);

struct Survey
{
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;
    QDate week;

    Survey()
    {
        const QString path = dir.filePath("vanto.mdb");
        admin::createSurveyFile(path, {{12, 1012, 1}});
        db = std::make_unique<DEVanto>(path);
        // Installed as the shared instance because the day view benchmark hands LoadDailyView no
        // database of its own.
        DEVanto::setInstance(db.get());
        db->openConnection();
        fill();
        // Index 20 of 0 to 39, the week of 2028-05-22, so the measured week has many rows of other
        // weeks on both sides.
        week = FirstWeek.addDays(7 * 20);
        // The same group, person and week that Baseline binds; change them together, or the two
        // sides no longer measure the same week.
        household().CurrentGroupId = 12;
        household().CurrentPersonId = 3;
        household().WeekBeginDate = week;
        db->LoadGroupData(12, 3);
    }

    void fill()
    {
        Connection &c = db->ConnectionVanto();
        Transaction tx(c);
        // The group, the status 'T', the 1 and the entry date are literals and take no parameter
        // number, so parameter 8 fills Event_Type, the tenth column. End is quoted because it is
        // an SQL keyword.
        Statement ins(c, "INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
                         "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, "
                         "Location_ID, Mode_Id, Start, \"End\", Duration, Know_Act_Time, "
                         "Description, EntryDate) VALUES (12, ?, ?, ?, ?, ?, ?, ?, 'T', ?, ?, ?, "
                         "?, ?, ?, ?, 1, ?, '2028-01-01 20:00:00')");
        // Never set back, so ids are unique across all members and weeks: 5 x 40 x 50 gives 1 to
        // 10,000. The versions of one event share its id.
        int eventId = 0;
        for (int p = 1; p <= Members; ++p) {
            for (int w = 0; w < Weeks; ++w) {
                const QString week = FirstWeek.addDays(7 * w).toString(Qt::ISODate);
                for (int e = 0; e < EventsPerWeek; ++e) {
                    ++eventId;
                    // Events are dealt out over days 1 to 8 in turn, and slot counts the earlier
                    // ones on the same day. With 50 events, days 1 and 2 get seven and the others
                    // six; event 49 falls on day 2, slot 6.
                    const int day = e % 8 + 1;
                    const int slot = e / 8;
                    const bool trip = e % 3 == 0;
                    for (int s = 1; s <= VersionsPerEvent; ++s) {
                        // Minutes since midnight: slots lie 90 minutes apart and each version
                        // starts 5 minutes later than the one before. The latest, slot 6 in
                        // version 5, is 360 + 540 + 25 = 925, or 15:25, and ends at 16:25. More
                        // events per week could push the hour past 23, which QTime does not
                        // accept.
                        const int start = 6 * 60 + slot * 90 + s * 5;
                        ins.reset();
                        ins.bind(1, p).bind(2, week).bind(3, day).bind(4, eventId).bind(5, s);
                        // Only the last version is current, so one row in five counts: 50 for each
                        // member and week.
                        ins.bind(6, s == VersionsPerEvent ? 1 : 0);
                        ins.bind(7, s == 1 ? "A" : "M").bind(8, trip ? "T" : "A");
                        ins.bind(9, 101).bind(10, 1).bind(11, trip ? 2 : 0);
                        ins.bind(12, QTime(start / 60, start % 60));
                        ins.bind(13, QTime((start + 60) / 60, (start + 60) % 60));
                        ins.bind(14, trip ? 20 : 60).bind(15, trip ? "home to work" : "notes");
                        ins.run();
                    }
                }
            }
        }
        tx.commit();
    }
};

Survey &survey()
{
    static Survey s;
    return s;
}

void WeekLoad(benchmark::State &state)
{
    Survey &s = survey();
    Recordset &rows = s.db->command("Schedule");
    int n = 0;
    for (auto _ : state) {
        // Set back in each round, so the counter reports the events of one week and not a sum over
        // the rounds.
        n = 0;
        for (int day = 1; day <= 8; ++day)
            n += int(DayEvents(rows, day, "T").size());
        benchmark::DoNotOptimize(n);
    }
    state.counters["events"] = n;
}
BENCHMARK(WeekLoad);

void Baseline(benchmark::State &state)
{
    Survey &s = survey();
    // Fetched once ahead of the loop, so a round pays only for reset, bind and reading the rows.
    // Every column is read but not converted, which makes this a floor for WeekLoad to be held
    // against.
    Statement &st = s.db->cachedStatement(
        "SELECT * FROM Schedule WHERE Group_ID = ? AND Person_ID = ? AND Week_Beg_Date = ? AND "
        "Current = 1 AND Activity_Status = 'T'");
    int n = 0;
    for (auto _ : state) {
        // The round before stepped the statement to its end; it has to be reset before it is bound
        // and read again.
        st.reset();
        st.bind(1, 12).bind(2, 3).bind(3, s.week);
        n = 0;
        while (st.step()) {
            for (int i = 0; i < st.columnCount(); ++i)
                benchmark::DoNotOptimize(st.raw(i));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.counters["events"] = n;
}
BENCHMARK(Baseline);

// The same week drawn into eight real day views on a shown window; each
// round runs the posted events (deleting the blocks of the round before),
// as the event loop would.
void WeekIntoDayViews(benchmark::State &state)
{
    // Called for its effects alone: it fills the database and sets the shared instance and the
    // household context.
    survey();
    QWidget window;
    window.resize(1600, 900);
    std::vector<DailyView *> views;
    for (int day = 1; day <= 8; ++day) {
        // The window owns the views as their parent and deletes them; the vector only points at
        // them. At 190 pixels apart the last starts at 1330, inside the 1600 wide window.
        auto *view = new DailyView(&window);
        view->move((day - 1) * 190, 0);
        view->setDayNumber(day);
        view->setActivityType("T");
        views.push_back(view);
    }
    if (state.range(0))
        window.show();
    for (auto _ : state) {
        for (DailyView *v : views)
            LoadDailyView(*v, true);
        runPostedEvents();
    }
}
// ArgName and the two values form the names "WeekIntoDayViews/shown:0" and
// "WeekIntoDayViews/shown:1", by which main looks up the times. Renaming here means changing them
// there.
BENCHMARK(WeekIntoDayViews)->ArgName("shown")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, since that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RepeatedArgs args(argc, argv, 7);
    benchmark::Initialize(args.argc(), args.argv());
    bench::MedianReporter reporter(bench::MedianReporter::Clock::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios of medians; spread: half the interquartile range of each side\n");
    if (reporter.time("WeekLoad").valid() && reporter.time("Baseline").valid())
        std::printf("week load / baseline query: %s (target: at most 5)\n",
                    reporter.describeRatio("WeekLoad", "Baseline").c_str());
    const std::string hidden = "WeekIntoDayViews/shown:0";
    const std::string shown = "WeekIntoDayViews/shown:1";
    if (reporter.time(hidden).valid() && reporter.time("Baseline").valid())
        std::printf("week into day views / baseline query: %s (target: at most 5); "
                    "on a shown window, painted: %s\n",
                    reporter.describeRatio(hidden, "Baseline").c_str(),
                    reporter.describeRatio(shown, "Baseline").c_str());
    benchmark::Shutdown();
    return 0;
}
