#pragma once

#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Seams between the program's front door and the windows that other parts
// of the program supply.
namespace vanto {

// Creates the weekly calendar window of the current member (not shown yet;
// the caller sets its caption and shows it). Without a factory there is no
// calendar to show.
void setWeeklyCalendarFactory(std::function<QWidget *()> factory);
QWidget *CreateWeeklyCalendar();

// Runs the initial interview modally for the logged-in household, resuming
// with the given member (-1: none to resume). Without a runner nothing is
// shown and the household leaves the program as after an interview.
void setInitialInterviewRunner(std::function<void(qint16 incompleteInterviewId)> runner);
void RunInterviewWindow(qint16 incompleteInterviewId);

// Back to the defaults, with the window kit's modal runner and end (tests).
void resetShellHooks();

// All of the above and the kit's two at once, so a test can take them and put them back.
struct ShellHooks
{
    std::function<void(int status)> programEnd;
    std::function<int(QDialog &dialog)> modalRunner;
    std::function<QWidget *()> weeklyCalendarFactory;
    std::function<void(qint16 incompleteInterviewId)> interviewRunner;
};
ShellHooks shellHooks();
void setShellHooks(const ShellHooks &hooks);

} // namespace vanto
