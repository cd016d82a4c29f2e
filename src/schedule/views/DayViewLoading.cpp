/*
 * Fills day views from the Schedule recordset and keeps them current. A load attaches a follower,
 * clears the view, asks DayEvents for the rows of the view's day and activity type, and adds them
 * one by one. After that a dayChanged signal for the same day reloads the view, so code that
 * changes the schedule need not touch it. Describing first moves the recordset to the selected
 * event, while cancelling acts on the row the recordset already stands on.
 */
#include "DayViewLoading.h"

#include "EventDialog.h"

#include "database/DEVanto.h"
#include "schedule/EventDescription.h"
#include "schedule/HouseholdContext.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleEvents.h"
#include "util/Prompter.h"

#include <DailyView.h>
#include <QPlainTextEdit>

#include <QCoreApplication>

namespace vanto {

// The texts of this file that a person reads, in their own translation context.
struct DayViewLoadingTexts
{
    // Gives the free functions below a tr(), which they lack because they belong to no QObject
    // class.
    Q_DECLARE_TR_FUNCTIONS(vanto::DayViewLoading)
};

namespace {

Recordset &scheduleRows()
{
    return DEVanto::instance().command(QStringLiteral("Schedule"));
}

// Reloads its view when the schedule changes the day the view shows. A
// child of the view, so it goes with it.
class ScheduleFollower : public QObject
{
public:
    explicit ScheduleFollower(DailyView &view) : QObject(&view)
    {
        // The class has no Q_OBJECT, so findChild cannot tell it from another QObject by type;
        // this name is what FollowSchedule recognises it by.
        setObjectName(QStringLiteral("ScheduleFollower"));
        // The follower is the connection's context object, so Qt drops the connection when the
        // view deletes its child, and the captured reference is not used after that.
        connect(&schedule(), &Schedule::dayChanged, this, [&view](const ScheduleDay &d) {
            if (ShowsDay(view, d))
                RefreshDailyView(view);
        });
    }
};

} // namespace

void FollowSchedule(DailyView &view)
{
    // Each load comes through here, so the search keeps it to one follower per view; a second one
    // would reload the view twice for each change.
    if (!view.findChild<ScheduleFollower *>(QStringLiteral("ScheduleFollower"),
                                            Qt::FindDirectChildrenOnly))
        new ScheduleFollower(view);
}

bool ShowsDay(const DailyView &view, const ScheduleDay &d)
{
    // Every part has to match: a change to the same day of another week, or to another status,
    // leaves the view alone.
    const HouseholdContext &h = household();
    return d.groupId == h.CurrentGroupId && d.personId == h.CurrentPersonId &&
           d.weekBegin == h.WeekBeginDate && d.day == view.DayNumber() &&
           d.status == view.ActivityType();
}

void LoadDailyView(DailyView &view, bool ignoreConflicts)
{
    FollowSchedule(view);
    // A reload adds the whole list again, so the view is emptied first.
    view.Clear();
    view.setIsTimeScaleFormat(view.ActivityType() == QLatin1String("F"));
    view.setMinuteHeight(8);
    view.setFinalMinHeight(22);
    const QVector<DayEvent> events =
        DayEvents(scheduleRows(), view.DayNumber(), view.ActivityType());
    for (const DayEvent &e : events) {
        // A refused event (an overlap while conflicts count) stays out.
        view.AddEvent(e.eventId, e.eventSeq, e.eventType, e.description, e.activity, e.begin, e.end,
                      e.duration, e.location, e.accompany, e.travelMode, ignoreConflicts);
    }
}

void RefreshDailyView(DailyView &view)
{
    // Reloads ignore conflicts, so overlapping events are passed on to be shown.
    LoadDailyView(view, true);
}

short FindSelectedEvent(Recordset &rows, DailyView &view)
{
    return FindSelectedEvent(rows, view.SelEventID(), view.SelEventSeq());
}

void CancelSelectedEvent(DailyView &)
{
    // The view follows the schedule: a stored cancel reloads it.
    CancelEventAtRow(scheduleRows());
}

void EditOrAddEvent(DailyView &view)
{
    Recordset &rows = scheduleRows();
    // Ids from 0 up count as a selection; a negative one leads to the question about a new event.
    if (view.SelEventID() >= 0) {
        eventDialog().ShowEventDialog(rows, view, QString());
        return;
    }
    const MsgAnswer a =
        msgBox(DayViewLoadingTexts::tr("Are you trying to enter an activity (or travel)?") +
                   DayViewLoadingTexts::tr(" Press 'Yes' to enter an activity event; 'No' to "
                                           "enter a travel Event. Press cancel if you are not "
                                           "sure what to do."),
               MsgButtons::YesNoCancel, MsgIcon::Question, DayViewLoadingTexts::tr("Event Type"));
    // Any answer but Yes or No opens no dialog and only points to Help.
    if (a == MsgAnswer::Yes)
        eventDialog().ShowEventDialog(rows, view, QStringLiteral("A"));
    else if (a == MsgAnswer::No)
        eventDialog().ShowEventDialog(rows, view, QStringLiteral("T"));
    else
        msgBox(DayViewLoadingTexts::tr("Please go to Help to search for instructions."));
}

void DescribeSelectedEvent(DailyView &view, QPlainTextEdit &box)
{
    Recordset &rows = scheduleRows();
    // On -1 the box keeps its old text, on 0 it is emptied, and on 1 the rows stand on the event
    // that DescribeEvent reads.
    const short r = FindSelectedEvent(rows, view);
    if (r == -1) {
        msgBox(DayViewLoadingTexts::tr("Error: Record not found.  Please Report Error Code 026"));
        return;
    }
    if (r == 0) {
        box.clear();
        return;
    }
    QString text = DescribeEvent(rows);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setPlainText(text);
}

} // namespace vanto
