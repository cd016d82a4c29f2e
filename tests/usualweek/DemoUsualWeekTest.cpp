#include "ProgramParts.h"
#include "QtPrinters.h"

#include "admin/DemoFolder.h"
#include "database/DEVanto.h"
#include "database/Sqlite.h"
#include "schedule/HouseholdContext.h"
#include "usualweek/UsualWeekOffer.h"
#include "usualweek/frmDialogUsualWeek.h"
#include "util/Clock.h"
#include "weekly/CalendarSeams.h"
#include "weekly/frmMain.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

using namespace vanto;
using usualweek::frmDialogUsualWeek;

namespace {

// The demo as vanto-admin makes it: Maria Larsen (household 101, member 2)
// opens her weekly calendar for the first time and meets her usual week.
class DemoUsualWeek : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // VANTO_KEEP_TEST_DIR=1 keeps the survey file to read with sqlite3.
        if (!qEnvironmentVariableIsEmpty("VANTO_KEEP_TEST_DIR")) {
            dir.setAutoRemove(false);
            std::printf("survey file in %s\n", qPrintable(dir.path()));
        }
        Clock::set(QDateTime(QDate(2029, 5, 16), QTime(20, 0)));
        demo = admin::makeDemoFolder(dir.path());
        db = std::make_unique<DEVanto>(demo.databasePath);
        DEVanto::setInstance(db.get());
        db->openConnection();
        household().CurrentGroupId = 101;
        household().CurrentPersonId = 2;
        db->OpenGroupRecord(101);
        db->LoadGroupData(101, 2);
        setProgramEndHandler([](int) {});
        auto &seams = weekly::calendarSeams();
        seams.showDailyCalendar = [](int, QWidget *) {};
        seams.offerUsualWeek = [](QWidget *owner, bool onOpening) {
            return onOpening ? usualweek::OfferUsualWeekOnOpening(owner)
                             : usualweek::OfferUsualWeekFromMenu(owner);
        };
        seams.usualWeekAvailable = usualweek::usualWeekAvailable;
    }

    void TearDown() override { db.reset(); }

    // One text per row of the query, its columns joined by "|".
    QStringList rows(const QString &sql)
    {
        Statement st(db->ConnectionVanto(), sql);
        QStringList out;
        while (st.step()) {
            QStringList cells;
            for (int i = 0; i < st.columnCount(); ++i)
                cells << (st.raw(i).isNull() ? QStringLiteral("-") : st.raw(i).toString());
            out << cells.join('|');
        }
        return out;
    }

    static void clickTickBox(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, tick.center());
    }

    ProgramParts parts;
    QTemporaryDir dir;
    admin::DemoFolder demo;
    std::unique_ptr<DEVanto> db;
};

// Maria drops Sofie at school on weekdays and works on Monday, Wednesday and
// Friday; this Friday she will not work.
TEST_F(DemoUsualWeek, MariaUnticksFridaysWorkAndItsTripGoesToo)
{
    QStringList lines;
    QString fridayTrip;
    bool tripEnabledAfter = true;
    QString tripHomeAfter;
    setModalRunner([&](QDialog &d) {
        auto *w = qobject_cast<frmDialogUsualWeek *>(&d);
        if (!w)
            return 0;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        if (const QString shots = qEnvironmentVariable("VANTO_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            w->grab().save(QDir(shots).filePath(QStringLiteral("usual-week.png")));
        }
        // Each row in the order offered; Friday's work is the last.
        QCheckBox *work = nullptr;
        for (int i = 0; i < int(w->CheckSuggested.size()); ++i) {
            QCheckBox *box = w->CheckSuggested[i];
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
            if (box->text().contains(QStringLiteral("Working at the usual workplace"))) {
                work = box;
                fridayTrip = w->CheckSuggested[i - 1]->text();
            }
            lines << box->text();
        }
        if (!work)
            return 0;
        const int trip = int(w->CheckSuggested.indexOf(work)) - 1;
        clickTickBox(work);
        EXPECT_FALSE(work->isChecked());
        EXPECT_FALSE(w->CheckSuggested[trip]->isChecked());
        tripEnabledAfter = w->CheckSuggested[trip]->isEnabled();
        tripHomeAfter = w->CheckSuggested[trip + 2]->text();
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        return w->result();
    });
    // Her events, in the queries below.
    const QString maria = QStringLiteral("Group_ID = 101 AND Person_ID = 2");
    frmMain calendar;
    calendar.Load();
    calendar.show();
    QCoreApplication::processEvents();

    // Monday: places, companions, and trips by car of about a quarter of an
    // hour, each from where she was to where she goes next.
    EXPECT_EQ(lines.mid(0, 9),
              QStringList({"00:00 - 06:30   Sleeping   at Home",
                           "06:30 - 07:00   Washing, dressing and grooming   at Home",
                           "07:45   Trip by car (driver), about 15 min   from Home to Linden "
                           "Elementary School   with Sofie Larsen",
                           "08:00 - 08:15   Dropping off or picking up someone   at Linden "
                           "Elementary School   with Sofie Larsen",
                           "08:45   Trip by car (driver), about 15 min   from Linden Elementary "
                           "School to Port Authority Offices",
                           "09:00 - 14:00   Working at the usual workplace   at Port Authority "
                           "Offices",
                           "17:15   Trip by car (driver), about 15 min   from Port Authority "
                           "Offices to Home",
                           "17:30 - 18:30   Preparing meals   at Home",
                           "23:00 - 00:00   Sleeping   at Home"}))
        << lines.join('\n').toStdString();
    EXPECT_EQ(fridayTrip, "08:45   Trip by car (driver), about 15 min   from Linden Elementary "
                          "School to Port Authority Offices");
    EXPECT_FALSE(tripEnabledAfter) << "a trip cannot be kept without its activity";
    EXPECT_EQ(tripHomeAfter, "17:15   Trip by car (driver), about 15 min   from Linden Elementary "
                             "School to Home")
        << "the offer shows where the trip home now leaves from";

    // What an analyst reads with sqlite3: no work and no trip to it on Friday.
    EXPECT_EQ(rows(QStringLiteral("SELECT Day, Start, Event_Type, Activity_ID, Destination FROM "
                                  "Schedule WHERE %1 AND Day = 5 AND (Activity_ID = 115 OR "
                                  "Destination = 'Port Authority Offices')")
                       .arg(maria)),
              QStringList());
    // Friday evening's trip home leaves from the school, where she was last.
    EXPECT_EQ(rows(QStringLiteral("SELECT Start, Origin, Destination FROM Schedule WHERE %1 AND "
                                  "Day = 5 AND Event_Type = 'T' ORDER BY Start")
                       .arg(maria)),
              QStringList({"07:45:00|Home|Linden Elementary School",
                           "17:15:00|Linden Elementary School|Home"}));
    // Every trip a plan like any other: by car with the household's car, a
    // length, and arriving where and when its activity begins.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT count(*), min(Mode_Id), max(Mode_Id), min(Vehicle_ID), "
                            "max(Vehicle_ID), min(Duration), max(Duration), sum(Activity_Status = "
                            "'T' AND Current = 1 AND Type = 'A') FROM Schedule WHERE %1 AND "
                            "Event_Type = 'T'")
                 .arg(maria)),
        QStringList({"14|2|2|10101|10101|15|15|14"}));
    EXPECT_EQ(rows(QStringLiteral(
                       "SELECT t.Day, t.Start FROM Schedule t WHERE %1 AND t.Event_Type = 'T' "
                       "AND NOT EXISTS (SELECT 1 FROM Schedule a JOIN Locations l ON "
                       "l.Location_ID = a.Location_ID WHERE a.Group_ID = t.Group_ID AND "
                       "a.Person_ID = t.Person_ID AND a.Day = t.Day AND a.Event_Type = 'A' AND "
                       "a.Start = time(t.Start, '+' || t.Duration || ' minutes') AND "
                       "l.Location_Description = t.Destination)")
                       .arg(maria)),
              QStringList());
    // ... and leaving from the place of her activity before it that day,
    // home when it is her first.
    EXPECT_EQ(rows(QStringLiteral(
                       "SELECT t.Day, t.Start, t.Origin FROM Schedule t WHERE %1 AND "
                       "t.Event_Type = 'T' AND t.Origin IS NOT ifnull((SELECT "
                       "l.Location_Description FROM Schedule a JOIN Locations l ON "
                       "l.Location_ID = a.Location_ID WHERE a.Group_ID = t.Group_ID AND "
                       "a.Person_ID = t.Person_ID AND a.Day = t.Day AND a.Event_Type = 'A' AND "
                       "a.Start < t.Start ORDER BY a.Start DESC LIMIT 1), 'Home')")
                       .arg(maria)),
              QStringList());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), count(DISTINCT s.Event_ID) FROM "
                                  "Suggested_Events s JOIN Schedule e USING (Group_ID, "
                                  "Person_ID, Event_ID) WHERE %1")
                       .arg(maria)),
              rows(QStringLiteral("SELECT count(*), count(*) FROM Schedule WHERE %1").arg(maria)));
}

} // namespace
