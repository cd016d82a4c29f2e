#pragma once

#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QString>
#include <functional>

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

} // namespace vanto
