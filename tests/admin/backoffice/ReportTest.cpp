/*
 * Checks the household report from its rules up to its HTML pages. Category lookup and day spans
 * are tested on small hand-made tables; the demo households are then collected into a store, built
 * into a report and written as pages. Expected figures for that last part come partly from a fixed
 * table and partly from SQL counts on the demo survey file, so the report is held against the data
 * it was made from. Dates are taken relative to the clock's today, which keeps the expected day
 * counts the same on whatever day the tests run.
 */
#include "BackOfficeFixture.h"

#include "admin/backoffice/Collect.h"
#include "admin/report/HtmlReport.h"
#include "admin/report/ReportCatalogue.h"
#include "database/Sqlite.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace vanto::admin;

namespace {

// A number sqlite3 gives for the demo survey file.
int countOn(const QString &surveyFile, const QString &sql)
{
    vanto::Connection db;
    db.open(surveyFile);
    vanto::Statement st(db, sql);
    // No row gives -1, which no count or size can equal, so the comparison fails visibly.
    return st.step() ? st.raw(0).toInt() : -1;
}

// The pointer leads into the report's own list and is valid only as long as the report is; null
// when the household is not there.
const ReportHousehold *householdIn(const SurveyReport &report, int id)
{
    for (const ReportHousehold &h : report.households)
        if (h.household == id)
            return &h;
    return nullptr;
}

} // namespace

// An activity may hang under another one: 9001 leads to 101 and from there to category 1. Both an
// unknown activity and a loop give 0, and the loop case also shows that the lookup ends.
TEST(ReportRules, CategoryOfAnActivity)
{
    ActivityCategories c = readReportCatalogue(QStringLiteral("en")).categories;
    c.add(9001, 101); // a household's own activity under the catalogue's
    c.add(9002, 9003);
    c.add(9003, 9002); // a loop names no category
    const struct
    {
        const char *name;
        int activity;
        int category;
    } cases[] = {{"a category is its own", 5, 5},
                 {"a catalogue activity", 101, 1},
                 {"a household's own", 9001, 1},
                 {"unknown", 77777, 0},
                 {"a loop", 9002, 0}};
    for (const auto &t : cases)
        EXPECT_EQ(c.categoryOf(t.activity), t.category) << t.name;
}

// Spans are in minutes of the day, 0 to 1440. The five minutes from 600 to 605 are too short to
// count as a gap. In the last case the third span begins at 690, after the second has ended at 650
// but before the first ends at 700, so 690 to 700 overlaps; a look at the neighbouring span alone
// would miss it.
TEST(ReportRules, GapsAndOverlapsAsStretches)
{
    const struct
    {
        const char *name;
        QList<DaySpan> spans;
        QList<DaySpan> gaps;
        QList<DaySpan> overlaps;
    } cases[] = {
        {"an empty day is one gap", {}, {{0, 1440}}, {}},
        {"a whole day", {{0, 1440}}, {}, {}},
        {"short gaps are no gaps", {{0, 600}, {605, 1440}}, {}, {}},
        {"a gap in the morning and at night",
         {{480, 600}, {600, 1200}},
         {{0, 480}, {1200, 1440}},
         {}},
        {"an overlap within what began before",
         {{0, 700}, {600, 650}, {690, 1440}},
         {},
         {{600, 650}, {690, 700}}},
    };
    for (const auto &t : cases) {
        const auto pairs = [](const QList<DaySpan> &l) {
            QList<QPair<int, int>> p;
            for (const DaySpan &s : l)
                p.append({s.begin, s.end});
            return p;
        };
        EXPECT_EQ(pairs(gapSpans(t.spans)), pairs(t.gaps)) << t.name;
        EXPECT_EQ(pairs(overlapSpans(t.spans)), pairs(t.overlaps)) << t.name;
        EXPECT_EQ(countGaps(t.spans), int(t.gaps.size())) << t.name;
    }
}

// The demo's households as the staff see them the day the mid-week one sent:
// one planning, one not interviewed, one finalizing with yesterday open, so
// behind; each member's week drawn from the store's current rows.
TEST_P(StoreTest, ReportsTheDemoWeek)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QStringList archives = demoArchives();
    // The modification time set on each archive is what the report must give as the arrival:
    // yesterday at 18:40, hence one day since arrival below. It has to be set before collecting,
    // and setFileTime needs an open file.
    const QDateTime sent(vanto::Clock::today().addDays(-1), QTime(18, 40));
    for (const QString &a : archives) {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(sent, QFileDevice::FileModificationTime));
    }
    collectArchives(archives, ArchivePassword, *store);
    const ReportCatalogue catalogue = readReportCatalogue(QStringLiteral("en"));
    const SurveyReport report =
        buildReport(*store, catalogue.categories, ReportRules{vanto::Clock::today()});

    const struct
    {
        int household;
        HouseholdStage stage;
        int members;
        int daysPastOpen;
        bool behind;
    } cases[] = {{101, HouseholdStage::Planning, 3, 0, false},
                 {102, HouseholdStage::Interview, 0, 0, false},
                 {103, HouseholdStage::Finalizing, 2, 2, true}};
    for (const auto &t : cases) {
        const ReportHousehold *h = householdIn(report, t.household);
        // Stops the test before a null pointer is used; the later lookups of household 103 rely on
        // this check.
        ASSERT_TRUE(h) << t.household;
        EXPECT_EQ(h->stage, t.stage) << t.household;
        EXPECT_EQ(h->members.size(), t.members) << t.household;
        EXPECT_EQ(h->daysPastOpen, t.daysPastOpen) << t.household;
        EXPECT_EQ(h->behind, t.behind) << t.household;
        EXPECT_EQ(h->lastArrival, sent.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        EXPECT_EQ(h->daysSinceArrival, 1);
    }
    const ReportOverview &o = report.overview;
    // One household in each of the first three stages and none in the last. The five members are
    // the 3, 0 and 2 of the table above.
    EXPECT_EQ(o.stages, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(o.members, 5);
    EXPECT_EQ(o.behind, QList<int>{103});
    int finalized = 0;
    for (int n : o.finalizedPerDay)
        finalized += n;
    EXPECT_EQ(finalized, countOn(demoFile(), QStringLiteral("SELECT count(*) FROM Finalize_Status "
                                                            "WHERE Day_Finalize_Status = 'F'")));

    // Member 1 of household 103, day by day, against the survey file.
    const ReportMember &member = householdIn(report, 103)->members.first();
    ASSERT_EQ(member.days.size(), 7);
    int drawnFinal = 0;
    for (const ReportDay &d : member.days) {
        const QString where = QStringLiteral("WHERE Group_ID = 103 AND Person_ID = %1 AND Day = %2 "
                                             "AND Start IS NOT NULL AND ")
                                  .arg(member.audit.person)
                                  .arg(d.day);
        // Only rows that are current, final and have a start may be drawn as final; counting the
        // other rows of the same day would give a different number.
        EXPECT_EQ(d.final.size(),
                  countOn(demoFile(), QStringLiteral("SELECT count(*) FROM Schedule ") + where +
                                          QStringLiteral("Current = 1 AND Activity_Status = 'F'")))
            << "day " << d.day;
        drawnFinal += int(d.final.size());
        for (const TimelineEvent &e : d.final + d.planned) {
            // Category 0 means that none was found, so each drawn event must have an activity the
            // catalogue can place.
            EXPECT_GT(e.category, 0) << "event " << e.event;
            EXPECT_LE(e.begin, e.end);
        }
    }
    // Without this, a report with no events could pass the comparisons above as 0 equal to 0, if
    // the queries found nothing either.
    EXPECT_GT(drawnFinal, 0);
    EXPECT_GT(member.days.first().planned.size(), 0);

    // The pages: one per household beside the overview, owner-only, linked,
    // each event of a day drawn once.
    const HtmlReport html(report, catalogue.categoryNames, QStringLiteral("en"));
    const QStringList pages = html.write(path(QStringLiteral("report")));
    // Three household pages and the overview.
    EXPECT_EQ(pages.size(), 4);
    const QString overview =
        QString::fromUtf8(fileBytes(path(QStringLiteral("report/index.html"))));
    for (int id : {101, 102, 103})
        EXPECT_TRUE(overview.contains(QStringLiteral("href=\"household-%1.html\"").arg(id)));
    // The overview must load nothing through a src attribute, such as a script or an image.
    EXPECT_FALSE(overview.contains(QStringLiteral("src=")));
    // Qt keeps one hexadecimal digit per class of user, so 0x0077 covers the bits for group and
    // others, and none of them may be set.
    EXPECT_EQ(QFile::permissions(pages.last()) & 0x0077, QFileDevice::Permissions());
    const QString page103 = html.householdPage(*householdIn(report, 103));
    // The page must hold as many final marks as the report has final events, summed over all
    // members and days of the household.
    EXPECT_EQ(page103.count(QStringLiteral("data-row=\"final\"")), [&] {
        qsizetype n = 0;
        for (const ReportMember &m : householdIn(report, 103)->members)
            for (const ReportDay &d : m.days)
                n += d.final.size();
        return int(n);
    }());
}
