/*
 * Stores the callbacks through which the shell gets its calendar window and runs the interview,
 * with fallbacks while they are empty. A snapshot joins them with the window kit's two handlers,
 * so all four can be saved, replaced or reset together.
 */
#include "ShellHooks.h"

namespace vanto {

namespace {

std::function<QWidget *()> calendarFactory;
std::function<void(qint16)> interviewRunner;

} // namespace

void setWeeklyCalendarFactory(std::function<QWidget *()> factory)
{
    calendarFactory = std::move(factory);
}

QWidget *CreateWeeklyCalendar()
{
    return calendarFactory ? calendarFactory() : nullptr;
}

void setInitialInterviewRunner(std::function<void(qint16)> runner)
{
    interviewRunner = std::move(runner);
}

void RunInterviewWindow(qint16 incompleteInterviewId)
{
    if (interviewRunner)
        interviewRunner(incompleteInterviewId);
}

ShellHooks shellHooks()
{
    // Filled by position, so the order must follow the fields of ShellHooks.
    return {programEndHandler(), modalRunner(), calendarFactory, interviewRunner};
}

void setShellHooks(const ShellHooks &hooks)
{
    setProgramEndHandler(hooks.programEnd);
    setModalRunner(hooks.modalRunner);
    calendarFactory = hooks.weeklyCalendarFactory;
    interviewRunner = hooks.interviewRunner;
}

void resetShellHooks()
{
    setProgramEndHandler(nullptr);
    setModalRunner(nullptr);
    calendarFactory = nullptr;
    interviewRunner = nullptr;
}

} // namespace vanto
