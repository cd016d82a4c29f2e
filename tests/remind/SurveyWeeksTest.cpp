/*
 * Checks what the reminder reads from disk: the household weeks in the survey file, the switch and
 * time in vanto.ini beside it, and the stored moment of the last reminder. The fixture keeps the
 * survey file open through db, which makes SurveyWeeks::read answer InUse, so a test that wants
 * the weeks must release db first. The settings and the memory are found from the survey file's
 * path and are read while it is still open.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "remind/ReminderSettings.h"
#include "remind/SurveyWeeks.h"

#include <QFileInfo>
#include <QSettings>

using namespace vanto;
using namespace vanto::remind;

namespace {

// Household 12 in its week of Monday 14 December 2026 with two members;
// household 13 has not finished its interview.
class SurveyWeeksTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2026-12-14' "
             "WHERE Group_ID = 12");
        // Household 13 gets a member too, so that it is not left out merely for having none.
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 1, 'Ada'), "
             "(12, 2, 'Bo'), (13, 1, 'Cy')");
        // The day before the week and the day after it are not read.
        exec("INSERT INTO Finalize_Status VALUES (12, 1, '2026-12-13', 'F'), "
             "(12, 1, '2026-12-14', 'F'), (12, 2, '2026-12-15', 'I'), "
             "(12, 2, '2026-12-21', 'F')");
    }
};

TEST_F(SurveyWeeksTest, ReadsEachWeekWithItsMembersStatuses)
{
    db.reset(); // as when Vanto is closed
    const SurveyWeeks weeks = SurveyWeeks::read(path);
    ASSERT_EQ(int(weeks.status), int(SurveyWeeks::Status::Read));
    ASSERT_EQ(weeks.households.size(), 1);
    const HouseholdWeek &h = weeks.households[0];
    EXPECT_EQ(h.scheduleBegin, QDate(2026, 12, 14));
    ASSERT_EQ(h.members.size(), 2);
    // Ada's row of the 13th and Bo's of the 21st are dropped, while Bo's "I" is handed on as
    // stored: reading does not judge which statuses count as finalized.
    EXPECT_EQ(h.members[0], (QHash<QDate, QString>{{QDate(2026, 12, 14), "F"}}));
    EXPECT_EQ(h.members[1], (QHash<QDate, QString>{{QDate(2026, 12, 15), "I"}}));
}

TEST_F(SurveyWeeksTest, AFileHeldByVantoIsInUseAndOthersAreUnreadable)
{
    // The fixture's open file is what a running copy of Vanto holds.
    EXPECT_EQ(int(SurveyWeeks::read(path).status), int(SurveyWeeks::Status::InUse));
    // The refused read must leave no lock behind that would stop the holder from writing.
    EXPECT_NO_THROW(exec("UPDATE Groups SET User_ID = 1012 WHERE Group_ID = 12"));

    const QString notSurvey = dir.filePath("notes.mdb");
    QFile f(notSurvey);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all, only some words that are long enough");
    f.close();
    EXPECT_EQ(int(SurveyWeeks::read(notSurvey).status), int(SurveyWeeks::Status::Unreadable));
    EXPECT_EQ(int(SurveyWeeks::read(dir.filePath("missing.mdb")).status),
              int(SurveyWeeks::Status::Unreadable));
    // SQLite creates a missing file on a plain open; reading for a reminder must not.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.mdb")));
}

TEST_F(SurveyWeeksTest, SettingsComeFromTheIniBesideTheFile)
{
    struct Case
    {
        const char *name;
        // An invalid QVariant leaves the key out of the ini file.
        QVariant reminders, time;
        bool enabled;
        QTime expected;
    };
    const Case cases[] = {
        {"none set", {}, {}, true, QTime(19, 0)},
        {"turned off", "false", {}, false, QTime(19, 0)},
        {"an hour of its own", {}, "20:30", true, QTime(20, 30)},
        {"no time of day", "true", "25:00", true, QTime(19, 0)},
    };
    for (const Case &c : cases) {
        {
            // The inner block matters: QSettings writes its changes out at the latest when
            // destroyed, so the file is complete before it is read below. clear() removes the keys
            // of the row before.
            QSettings ini(dir.filePath("vanto.ini"), QSettings::IniFormat);
            ini.clear();
            if (c.reminders.isValid())
                ini.setValue("Survey/Reminders", c.reminders);
            if (c.time.isValid())
                ini.setValue("Survey/ReminderTime", c.time);
        }
        const ReminderSettings s = ReminderSettings::read(path);
        EXPECT_EQ(s.enabled, c.enabled) << c.name;
        EXPECT_EQ(s.time, c.expected) << c.name;
    }
}

TEST_F(SurveyWeeksTest, TheLastReminderIsKeptOwnerOnly)
{
    const ReminderMemory memory(path);
    EXPECT_FALSE(memory.last().isValid());
    const QDateTime moment(QDate(2026, 12, 16), QTime(19, 0, 5));
    ASSERT_TRUE(memory.remember(moment));
    EXPECT_EQ(memory.last(), moment);
    // The mask leaves out Qt's User bits (0x0700), which repeat the rights of the current user;
    // owner, group and others remain.
    EXPECT_EQ(QFileInfo(memory.path()).permissions() & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner);
    QFile f(memory.path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("yesterday");
    f.close();
    // Text that is no date reads the same as no reminder so far.
    EXPECT_FALSE(memory.last().isValid());
}

} // namespace
