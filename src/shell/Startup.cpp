/*
 * Takes a household from its login to the interview or to a member's calendar.
 * BeginHouseholdSession comes first: it sets the shared household context and opens the rows the
 * other steps read, and its result tells which way to go. The interview path ends the program,
 * while the calendar path can be run again to change member, replacing the window held here.
 */
#include "Startup.h"

#include "frmDialogScheInst.h"
#include "frmDialogSelectPerson.h"
#include "frmWelcomeScreen.h"
#include "shell/ShellHooks.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"
#include "windowkit/RemoveCloseCommand.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "util/frmLocalTimeInfo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace vanto {

namespace {

// Becomes null by itself when the window is destroyed, so a calendar that deletes itself on
// closing leaves no dangling pointer.
QPointer<QWidget> weeklyCalendar;

QString n(int v)
{
    return QString::number(v);
}

// A missing row or a Null flag counts as not finished.
bool interviewFinished(qint16 groupId)
{
    auto rs = DEVanto::instance().OpenQuery(
        QStringLiteral("Select Grp_Finish_Interview from Groups where Group_Id = ") + n(groupId));
    return !rs->isEOF() && NullToBool(rs->value(0), false);
}

// Marks the member's instructions as read; true when they had not been.
bool firstCalendarVisit(qint16 groupId, qint16 personId)
{
    Recordset &users = DEVanto::instance().command(QStringLiteral("Users"));
    users.moveFirst();
    if (!users.find(QStringLiteral("Group_ID = ") + n(groupId)) ||
        !users.find(QStringLiteral("Person_ID = ") + n(personId)))
        return false;
    if (NullToBool(users.value(QStringLiteral("Read_weekly")), false))
        return false;
    // Stored before the pages show, so a member who quits halfway through
    // the reading is not shown them again.
    users.resync();
    users.setValue(QStringLiteral("Read_weekly"), true);
    users.update();
    return true;
}

void closeWeeklyCalendar()
{
    // Cleared before the window closes, because a calendar's close handler ends the program while
    // this is set.
    household().EndOnCalendarClose = false;
    if (!weeklyCalendar)
        return;
    // Closed so the calendar's own unload runs; deleted once the handler
    // that called this has returned, since that may be the calendar's menu.
    QWidget *old = weeklyCalendar;
    // Forgotten before the close, so WeeklyCalendarWindow already gives nullptr while the old
    // window unloads.
    weeklyCalendar = nullptr;
    ForceClose(old);
    old->hide();
    old->deleteLater();
}

} // namespace

QString ProgramVersionText()
{
    return QStringLiteral(VANTO_VERSION);
}

bool BeginHouseholdSession(qint16 groupId)
{
    HouseholdContext &h = household();
    // A version already in the context is kept; only an empty one is filled in.
    if (h.ProgramVersion.isEmpty())
        h.ProgramVersion = ProgramVersionText();
    h.GpsLoginTried = false;
    h.CurrentGroupId = groupId;
    h.DefaultLocationId = 101;
    h.DefaultActivityId = 1001;

    DEVanto &db = DEVanto::instance();
    db.OpenGroupRecord(groupId);
    db.OpenGroupMembers(groupId);

    Recordset &groups = db.command(QStringLiteral("Groups"));
    groups.moveFirst();
    // Without a Groups row there is nothing to stamp, and the household counts as not finished.
    if (groups.isEOF())
        return false;
    groups.setValue(QStringLiteral("VANTOVersion"), h.ProgramVersion);
    groups.update();
    return NullToBool(groups.value(QStringLiteral("Grp_Finish_Interview")), false);
}

void RunInitialInterview(qint16 groupId)
{
    DEVanto &db = DEVanto::instance();
    const qint16 incomplete = FirstIncompleteMember();
    // Stored members mean the interview was begun earlier, so the reminder replaces the welcome
    // and clock windows.
    if (db.opened(QStringLiteral("Users")).recordCount() > 0) {
        msgBox(QCoreApplication::translate(
                   "Startup", "You or one of your family members have not completed the initial "
                              "interview.  Please press [Ok] to continue the interview."),
               MsgButtons::Ok, MsgIcon::Information,
               QCoreApplication::translate("Startup", "Incomplete Interview"));
    } else {
        frmWelcomeScreen welcome;
        ShowModal(welcome);
        frmLocalTimeInfo clock;
        ShowModal(clock);
    }

    household().CurrentPersonId = 0;
    db.LoadGroupData(groupId, 0);
    RunInterviewWindow(incomplete);

    // Asked again after the interview has run: a household that left it halfway gets no completion
    // message, but the program ends either way.
    if (interviewFinished(groupId)) {
        msgBox(QCoreApplication::translate(
                   "Startup", "Interview completed.  Please press [Ok] to exit now and remember to "
                              "run the program on Sunday evening again."),
               MsgButtons::Ok, MsgIcon::Information,
               QCoreApplication::translate("Startup", "Interview Completed"));
    }
    EndProgram(0);
}

void OpenWeeklyCalendar(qint16 groupId)
{
    HouseholdContext &h = household();
    {
        // The dialog lives only in this block; the choice is copied into the context before it is
        // destroyed.
        frmDialogSelectPerson select;
        if (!select.HasMembers()) {
            // A household past its interview always has members; without
            // them there is no calendar to show.
            msgBox(QCoreApplication::translate(
                       "Startup", "No household members are stored for this household, so there "
                                  "is no calendar to show.  Please report the problem."),
                   MsgButtons::Ok, MsgIcon::Warning,
                   QCoreApplication::translate("Startup", "No Members"));
            // Closing first clears EndOnCalendarClose, so the old calendar cannot end the program
            // with status 0 ahead of the status 1 below.
            closeWeeklyCalendar();
            EndProgram(1);
            return;
        }
        if (ShowModal(select) != QDialog::Accepted) {
            // Closed without a choice: the calendar shown stays as it is; at
            // login the preselected member is taken, since a calendar must open.
            if (weeklyCalendar)
                return;
            select.ChooseSelected();
        }
        h.CurrentPersonId = select.PersonId;
        h.CurrentPersonName = select.PersonName;
    }

    // Needs the member chosen above, and runs before the new calendar is created.
    DEVanto::instance().LoadGroupData(groupId, h.CurrentPersonId);
    // True once per member, as the call itself sets Read_weekly; also false when the member has no
    // Users row.
    if (firstCalendarVisit(groupId, h.CurrentPersonId)) {
        // Pages 0 to 5 are all six instruction pages.
        frmDialogScheInst instructions(0, 5);
        ShowModal(instructions);
    }

    // The old window goes only now, so cancelling the selection could still keep it. It must also
    // go before the new one is built: a calendar's constructor may set EndOnCalendarClose, as the
    // placeholder's does, and closing the old one afterwards would clear it again.
    closeWeeklyCalendar();
    QWidget *calendar = CreateWeeklyCalendar();
    // With no factory no window is open from here on, since the old one is already closed.
    if (!calendar)
        return;
    weeklyCalendar = calendar;
    calendar->setWindowTitle(QCoreApplication::translate("Startup", "Weekly Activities for %1")
                                 .arg(h.CurrentPersonName));
    calendar->show();
}

QWidget *WeeklyCalendarWindow()
{
    return weeklyCalendar;
}

} // namespace vanto
