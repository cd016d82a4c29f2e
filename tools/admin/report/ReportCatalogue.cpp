#include "ReportCatalogue.h"

#include "admin/SurveyFile.h"
#include "database/Sqlite.h"

namespace vanto::admin {

ReportCatalogue readReportCatalogue(const QString &language)
{
    // The catalogue ships as SQL built into the tool: read through a
    // database in memory, as a survey file would hold it.
    Connection db;
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    db.exec(schemaSql());
    db.exec(catalogueSql(language));
    ReportCatalogue c;
    Statement st(db, QStringLiteral("SELECT Activity_ID, coalesce(Parent_ID, 0), "
                                    "Activity_Description FROM Activities"));
    while (st.step()) {
        const int id = st.raw(0).toInt();
        const int parent = st.raw(1).toInt();
        c.categories.add(id, parent);
        if (parent <= 0)
            c.categoryNames.insert(id, st.raw(2).toString());
    }
    return c;
}

} // namespace vanto::admin
