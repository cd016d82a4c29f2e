/*
 * Passes requests for the calendar window and the interview to callbacks kept in two Seams, each
 * built on first use. Until a callback is installed, the calendar request can give nullptr.
 */
#include "ShellSeams.h"

#include "util/Seam.h"

namespace vanto {

namespace {

Seam<std::function<QWidget *()>> &calendarFactory()
{
    static Seam<std::function<QWidget *()>> seam;
    return seam;
}

Seam<std::function<void(qint16)>> &interviewRunner()
{
    static Seam<std::function<void(qint16)>> seam;
    return seam;
}

} // namespace

void setWeeklyCalendarFactory(std::function<QWidget *()> factory)
{
    calendarFactory().install(std::move(factory));
}

QWidget *CreateWeeklyCalendar()
{
    const auto &factory = calendarFactory().get();
    return factory ? factory() : nullptr;
}

void setInitialInterviewRunner(std::function<void(qint16)> runner)
{
    interviewRunner().install(std::move(runner));
}

void RunInterviewWindow(qint16 incompleteInterviewId)
{
    // Calling an empty std::function would throw, hence the test first.
    if (const auto &run = interviewRunner().get())
        run(incompleteInterviewId);
}

} // namespace vanto
