#pragma once

#include "../../shell/ShellFixture.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/NullReaders.h"
#include "entry/event/EntryPickers.h"
#include "entry/event/TravelPrefill.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ScheduleEvents.h"
#include "util/Clock.h"
#include "windowkit/ModalRunner.h"

#include <QDialog>
#include <functional>
#include <map>

// The Activity Information dialog's own program-wide parts (the selection
// pickers and the source of a waiting GPS trip), at their defaults while a
// test runs and put back when it ends. The parts every test shares are the
// fixture's ProgramParts.
class EventParts
{
public:
    EventParts()
        : m_pickers(vanto::entry::entryPickers()), m_tripSource(vanto::entry::gpsTripSource())
    {
        vanto::entry::resetEntryPickers();
        vanto::entry::gpsTripSource() = vanto::entry::GpsTripSource();
    }
    ~EventParts()
    {
        vanto::entry::entryPickers() = m_pickers;
        vanto::entry::gpsTripSource() = m_tripSource;
    }
    EventParts(const EventParts &) = delete;
    EventParts &operator=(const EventParts &) = delete;

private:
    vanto::entry::EntryPickers m_pickers;
    vanto::entry::GpsTripSource m_tripSource;
};

// Records every decision question asked and answers it. Installed while it
// is made; the test's ProgramParts takes it away again.
class RecordedQuestions : public vanto::DecisionQuestions
{
public:
    RecordedQuestions() { vanto::setDecisionQuestions(this); }
    bool AskDecisionQuestion(int questionId, int eventId, int eventSequence) override
    {
        asked.append({questionId, eventId, eventSequence});
        return true;
    }
    QList<int> ids() const
    {
        QList<int> r;
        for (const auto &a : asked)
            r << a[0];
        return r;
    }
    QList<QList<int>> asked;
};

// Household 12 with three members, member 1 planning the week of Monday
// 14 May 2029 on Wednesday 16 May, 14:00. Dialogs shown modally are handed
// to a driver by name instead of waiting; the selection dialogs answer from
// a script; every settable part is put back when the test ends.
class EventFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::Clock::set(QDateTime(QDate(2029, 5, 16), QTime(14, 0)));
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name, "
             "User_Finish_Interview) VALUES (12, 1, 'Ada', 'Lind', 1), (12, 2, 'Bo', 'Lind', 1), "
             "(12, 3, 'Cy', 'Lind', 1)");
        exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
             "Abstraction_Level) VALUES (900, 'Errands', NULL, 1), (901, 'Post office', 900, 2)");
        exec("INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, "
             "Location_Owner_Group) VALUES (950, 'Halden Library, 4 Quay St', 'library', 0)");
        auto &h = vanto::household();
        h.CurrentGroupId = 12;
        h.CurrentPersonId = 1;
        h.WeekBeginDate = QDate(2029, 5, 14);
        db->OpenGroupRecord(12);
        db->LoadGroupData(12, 1);
        vanto::LoadMemberList();

        vanto::setModalRunner([this](QDialog &d) {
            shownDialogs.append(d.objectName());
            if (auto it = drivers.find(d.objectName()); it != drivers.end())
                it->second(d);
            else
                d.reject();
            return d.result();
        });
        vanto::entry::entryPickers().pickActivity = [this](qint32 id, QWidget *) {
            pickedActivities << id;
            return activityChoices.isEmpty() ? id : activityChoices.takeFirst();
        };
        vanto::entry::entryPickers().pickLocation = [this](qint32 id, qint32, QWidget *) {
            pickedLocations << id;
            return locationChoices.isEmpty() ? id : locationChoices.takeFirst();
        };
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

    void addVehicles()
    {
        exec("INSERT INTO Vehicles (Vehicle_ID, Group_ID, Make, Model) VALUES "
             "(1201, 12, 'Volvo', 'V70'), (1202, 12, NULL, 'Transit'), (1203, 12, NULL, NULL)");
    }

    void finalizeDay(const QString &date, const QString &status)
    {
        exec(QString("INSERT INTO Finalize_Status (Group_ID, Person_ID, Day_Finalize_Date, "
                     "Day_Finalize_Status) VALUES (12, 1, '%1', '%2')")
                 .arg(date, status));
        db->LoadGroupData(12, 1);
    }

    vanto::Recordset &scheduleRows() { return db->command(QStringLiteral("Schedule")); }

    // The Schedule rows as sqlite3 lists them: id/seq, type, current, day.
    QString versions()
    {
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT Event_ID || '/' || "
                      "Event_Sequence || Type || Current || 'd' || ifnull(Day, '-') AS v "
                      "FROM Schedule ORDER BY Event_ID, Event_Sequence)")
            .toString();
    }

    QVariant column(int id, int seq, const QString &name)
    {
        return scalar(QString("SELECT \"%1\" FROM Schedule WHERE Event_ID = %2 AND "
                              "Event_Sequence = %3")
                          .arg(name)
                          .arg(id)
                          .arg(seq));
    }

    QStringList titles() const { return prompts.shownTitles(); }

    EventParts eventParts;
    RecordedQuestions questions;
    QStringList shownDialogs;
    std::map<QString, std::function<void(QDialog &)>> drivers;
    QList<qint32> pickedActivities;
    QList<qint32> pickedLocations;
    // What the selection dialogs choose, in turn; none left: nothing new.
    QList<qint32> activityChoices;
    QList<qint32> locationChoices;
};
