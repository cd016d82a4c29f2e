/*
 * Names the demo households with their logins and fills in their data. The lists and the writers
 * share the group numbers below, which is how a login row made from a list and the data written
 * later belong to the same household. The writers expect those login rows to exist already. The
 * Spanish household is the planning household written under its own number, with its English words
 * then replaced in place.
 */
#include "DemoHouseholds.h"

#include "DemoParts.h"

#include <utility>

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
    // Has to come first: the updates below find their rows by the English words this writes.
    writePlanningHousehold(db, SpanishGroup, now);
    // What the household typed itself (its notes, the trips' ends, its own
    // place) in its own language; the catalogue's words come from the
    // Spanish catalogue.
    const std::pair<const char *, const char *> words[] = {
        {"Drive to work", "Al trabajo"},
        {"Sofie to school", "Sofie a la escuela"},
        {"swimming lesson", "clase de natación"},
        {"Home", "Casa"},
        {"Grandma Ingrid's house", "Casa de la abuela Ingrid"},
        {"Grandma's", "Abuela"},
        {"Elmridge Business Park", "Parque Empresarial de Elmridge"},
        {"Port Authority Offices", "Oficinas de la Autoridad Portuaria"},
    };
    // Each of the eight pairs is tried on each of these five columns, 40 updates in all. A pair
    // whose English text does not occur in a column changes nothing there.
    const char *const columns[][2] = {{"Schedule", "Description"},
                                      {"Schedule", "Origin"},
                                      {"Schedule", "Destination"},
                                      {"Locations", "Location_Description"},
                                      {"Locations", "Shorthand_Loc_Desc"}};
    for (const auto &[table, column] : columns) {
        // The two tables name the household's column differently. Limiting the update to this
        // household leaves places with another owner as they are.
        const QString owner = QLatin1String(table) == QLatin1String("Locations")
                                  ? QStringLiteral("Location_Owner_Group")
                                  : QStringLiteral("Group_ID");
        // SQL parameters cannot stand for table or column names, so these go into the text, while
        // the words are bound. The comparison takes the whole value: "Home" does not change a
        // longer text that contains it. No Spanish text equals an English one in the list, so the
        // order of the pairs does not matter.
        Statement st(db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?")
                             .arg(QLatin1String(table), QLatin1String(column), owner));
        for (const auto &[english, spanish] : words) {
            st.reset();
            st.bind(1, QString::fromUtf8(spanish))
                .bind(2, SpanishGroup)
                .bind(3, QString::fromUtf8(english))
                .run();
        }
    }
}

} // namespace vanto::admin
