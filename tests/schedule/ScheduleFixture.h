#pragma once

#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "schedule/HouseholdContext.h"
#include "util/Clock.h"

// Household 12 with three members, logged in as member 1, planning the week
// of Monday 14 May 2029; the clock stands on Wednesday 16 May 2029, 14:00.
class ScheduleFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::Clock::set(QDateTime(QDate(2029, 5, 16), QTime(14, 0)));
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name, "
             "User_Finish_Interview) VALUES (12, 1, 'Ada', 'Lind', 1), (12, 2, 'Bo', 'Lind', 0), "
             "(12, 3, 'Cy', 'Lind', 0), (13, 1, 'Dee', 'Holm', 0)");
        // Catalogue rows of the tests' own, so names do not depend on the sample.
        exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
             "Abstraction_Level) VALUES (900, 'Errands', NULL, 1), (901, 'Post office', 900, 2)");
        exec("INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, "
             "Location_Owner_Group) VALUES (950, 'Halden Library, 4 Quay St', 'library', 0)");
        auto &h = vanto::household();
        h.CurrentGroupId = 12;
        h.CurrentPersonId = 1;
        h.WeekBeginDate = QDate(2029, 5, 14);
        db->LoadGroupData(12, 1);
    }

    // Adds a version of an event of member 1 in the week of 14 May 2029.
    void addEvent(int id, int seq, const QString &columns, const QString &values)
    {
        exec(QString("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Event_ID, "
                     "Event_Sequence%1) VALUES (12, 1, '2029-05-14', %2, %3%4)")
                 .arg(columns.isEmpty() ? "" : ", " + columns)
                 .arg(id)
                 .arg(seq)
                 .arg(values.isEmpty() ? "" : ", " + values));
    }
};
