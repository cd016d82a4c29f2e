#include "ShellHooks.h"

#include "WeeklyCalendarPlaceholder.h"

#include <QCoreApplication>
#include <QDialog>

namespace vanto {

namespace {

std::function<void(int)> endHandler;
std::function<int(QDialog &)> modalRunner;
std::function<QWidget *()> calendarFactory;
std::function<void(qint16)> interviewRunner;

} // namespace

void EndProgram(int status)
{
    if (endHandler)
        endHandler(status);
    else
        QCoreApplication::exit(status);
}

void setProgramEndHandler(std::function<void(int)> handler)
{
    endHandler = std::move(handler);
}

int ShowModal(QDialog &dialog)
{
    return modalRunner ? modalRunner(dialog) : dialog.exec();
}

void setModalRunner(std::function<int(QDialog &)> runner)
{
    modalRunner = std::move(runner);
}

void setWeeklyCalendarFactory(std::function<QWidget *()> factory)
{
    calendarFactory = std::move(factory);
}

QWidget *CreateWeeklyCalendar()
{
    return calendarFactory ? calendarFactory() : new WeeklyCalendarPlaceholder;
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
    return {endHandler, modalRunner, calendarFactory, interviewRunner};
}

void setShellHooks(const ShellHooks &hooks)
{
    endHandler = hooks.programEnd;
    modalRunner = hooks.modalRunner;
    calendarFactory = hooks.weeklyCalendarFactory;
    interviewRunner = hooks.interviewRunner;
}

void resetShellHooks()
{
    endHandler = nullptr;
    modalRunner = nullptr;
    calendarFactory = nullptr;
    interviewRunner = nullptr;
}

} // namespace vanto
