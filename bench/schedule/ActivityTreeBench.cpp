// Building the selection tree's nodes for a catalogue of 2,000 activities
// against one plain query that reads the same rows.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/ActivityTree.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vanto;

namespace {

constexpr int Categories = 40;
constexpr int PerCategory = 50; // 2,000 activities besides the categories

struct Catalogue
{
    // Declared before db and so destroyed after it: the database object is gone before the folder
    // that holds its file is removed.
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;

    Catalogue()
    {
        const QString path = dir.filePath("vanto.mdb");
        admin::createSurveyFile(path, {{12, 1012, 1}});
        db = std::make_unique<DEVanto>(path);
        db->openConnection();
        Connection &c = db->ConnectionVanto();
        Transaction tx(c);
        // Empties the table so that it holds just the rows inserted below: 40 categories and 40 x
        // 50 activities, 2,040 in all.
        c.exec("DELETE FROM Activities");
        Statement ins(c, "INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
                         "Abstraction_Level, Always_Checked) VALUES (?, ?, ?, ?, ?)");
        for (int cat = 1; cat <= Categories; ++cat) {
            // Categories take the ids 1 to 40 with parent 0; activity ids begin at 101, so the two
            // ranges do not meet.
            ins.bind(1, cat).bind(2, QString("Category %1").arg(cat)).bind(3, 0).bind(4, 1);
            ins.bind(5, false).run();
            ins.reset();
            for (int i = 1; i <= PerCategory; ++i) {
                // Category 3 gets 301 to 349 and, for its last entry, 399. PerCategory must stay
                // below 100: at 100, entries 99 and 100 would both end in 99 and share an id.
                const int id = cat * 100 + (i == PerCategory ? 99 : i);
                // The last of each category is its always-shown "Other..." folder.
                ins.bind(1, id)
                    .bind(2,
                          i == PerCategory ? QString("Other...") : QString("Activity %1").arg(id))
                    .bind(3, cat)
                    .bind(4, 2)
                    .bind(5, i == PerCategory || i == 1);
                ins.run();
                ins.reset();
            }
        }
        c.exec("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 3)");
        // Every second category gets one row: activities 107, 307 and so on to 3907, 20 in all.
        for (int cat = 1; cat <= Categories; cat += 2)
            c.exec(QString("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID) "
                           "VALUES (12, 3, %1)")
                       .arg(cat * 100 + 7));
        tx.commit();
    }
};

Catalogue &catalogue()
{
    // Built on the first call and shared by both benchmarks. They call this ahead of their timing
    // loops, so the fill is not measured, and it is not repeated when the library runs a benchmark
    // function again to settle its iteration count.
    static Catalogue c;
    return c;
}

void BM_BuildSelectionTree(benchmark::State &state)
{
    Catalogue &c = catalogue();
    size_t nodes = 0;
    for (auto _ : state) {
        // Group 12 and person 3 are the pair the User_Activities rows were written for. The tree
        // is local to the loop body, so its destruction is timed too.
        const ActivityTree tree = BuildActivityTree(*c.db, false, 12, 3);
        nodes = size_t(tree.nodes().size());
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_BuildSelectionTree)->Unit(benchmark::kMillisecond);

// The same rows and columns read by one statement into plain values.
void BM_PlainCatalogueQuery(benchmark::State &state)
{
    Catalogue &c = catalogue();
    size_t rows = 0;
    for (auto _ : state) {
        // Made anew in each round, so setting up the statement counts in the yardstick's time.
        Statement st(c.db->ConnectionVanto(),
                     "SELECT Activity_ID, Activity_Description, Parent_ID, Abstraction_Level "
                     "FROM Activities WHERE (Owner_Group <= 0 or Owner_Group = ?1) "
                     "And (Owner_Person <= 0 or Owner_Person = ?2)");
        st.bind(1, 12).bind(2, 3);
        QVector<ActivityNode> out;
        // raw() counts columns from 0 while bind() counts parameters from 1: raw(0) is the id and
        // raw(1) the description.
        while (st.step())
            out.append({QString(), NullToStr(st.raw(1), QString()), QString(),
                        NullToLong(st.raw(0), 0), false, false});
        rows = size_t(out.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainCatalogueQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
