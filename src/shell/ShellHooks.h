#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Seams between the program's front door and the windows that other parts
// of the program supply, and the two things tests must stand in for: ending
// the program and sitting in a modal dialog.
namespace vanto {

// Ends the program with the given status. The handler in force runs; by
// default it leaves every event loop (QCoreApplication::exit), so windows
// that refuse to close cannot keep the program alive.
void EndProgram(int status = 0);
void setProgramEndHandler(std::function<void(int status)> handler);

// Shows a dialog modally and returns its result. By default QDialog::exec();
// tests install a runner that drives the dialog and returns at once.
int ShowModal(QDialog &dialog);
void setModalRunner(std::function<int(QDialog &dialog)> runner);

// Creates the weekly calendar window of the current member (not shown yet;
// the caller sets its caption and shows it). Without a factory a plain
// placeholder window stands in.
void setWeeklyCalendarFactory(std::function<QWidget *()> factory);
QWidget *CreateWeeklyCalendar();

// Runs the initial interview modally for the logged-in household, resuming
// with the given member (-1: none to resume). Without a runner nothing is
// shown and the household leaves the program as after an interview.
void setInitialInterviewRunner(std::function<void(qint16 incompleteInterviewId)> runner);
void RunInterviewWindow(qint16 incompleteInterviewId);

// Back to the defaults (tests).
void resetShellHooks();

// All of the above at once, so a test can take them and put them back.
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
