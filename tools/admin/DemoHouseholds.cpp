#include "DemoHouseholds.h"

#include "DemoParts.h"

namespace vanto::admin {

namespace {

constexpr int PlanningGroup = 101;
constexpr int NewGroup = 102;
constexpr int MidWeekGroup = 103;
constexpr int SpanishGroup = 104;

} // namespace

QList<DemoHousehold> demoHouseholds()
{
    return {
        {{PlanningGroup, 1001, 1234},
         QStringLiteral("interview finished, survey week starts next Monday: weekly planning "
                        "(3 members, 2 vehicles with GPS units, planned events)")},
        {{NewGroup, 1002, 2345}, QStringLiteral("no members yet: the initial interview")},
        {{MidWeekGroup, 1003, 3456},
         QStringLiteral("in its survey week: days before yesterday finalized, yesterday still "
                        "to finalize (2 members, 1 vehicle)")},
    };
}

void writeDemoHouseholds(Connection &db, const QDateTime &now)
{
    // The second household keeps only its login row: that is how the staff
    // ship a household that has not started.
    writePlanningHousehold(db, PlanningGroup, now);
    writeMidWeekHousehold(db, MidWeekGroup, now);
}

QList<DemoHousehold> spanishDemoHouseholds()
{
    return {{{SpanishGroup, 1004, 4567},
             QStringLiteral("the Spanish edition: interview finished, survey week starts next "
                            "Monday (weekly planning, as household 1001)")}};
}

void writeSpanishDemoHouseholds(Connection &db, const QDateTime &now)
{
    writePlanningHousehold(db, SpanishGroup, now);
}

} // namespace vanto::admin
