#include "DemoGpsHousehold.h"
#include "GpsFixture.h"

#include "admin/DemoFolder.h"
#include "database/DEVanto.h"
#include "gps/GpsClient.h"
#include "gps/ShowGpsData.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "windowkit/ModalRunner.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTableView>

using namespace vanto;

// The demo's mid-week household fetches the trips its car recorded, and
// they are the drives its days hold.
TEST(GpsDemo, MidWeekHouseholdFetchesTheDrivesOfItsDays)
{
    ProgramParts parts;
    GpsParts gpsParts;
    ScriptedPrompter &prompts = parts.prompts;
    QTemporaryDir dir;
    Clock::set(QDateTime(QDate(2027, 1, 13), QTime(14, 0))); // a Wednesday
    DemoGpsHousehold demo(dir.path());
    QStringList listed;
    setModalRunner([&listed](QDialog &d) {
        QAbstractItemModel *m = d.findChild<QTableView *>("DataGrid1")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            listed << m->index(r, 3).data().toString() + " - " + m->index(r, 4).data().toString();
        return 0;
    });

    ShowGpsData(QDate(2027, 1, 12), nullptr, {}); // yesterday, a Tuesday
    // Inside the planned trips (7:45 - 8:10 AM and 5:00 - 5:25 PM), as long
    // as the drive along the map's roads takes.
    EXPECT_EQ(listed, QStringList({"1/12/2027 7:47:00 AM - 1/12/2027 7:59:54 AM",
                                   "1/12/2027 5:04:00 PM - 1/12/2027 5:18:08 PM"}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    listed.clear();
    ShowGpsData(QDate(2027, 1, 13), nullptr, {}); // today: nothing recorded yet
    EXPECT_EQ(prompts.lastText(), "No records were found.");
}
