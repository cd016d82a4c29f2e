/*
 * Shows a bare main window with the calendar's two menu actions, changing member and leaving. Both
 * end in closeEvent, where the shared EndOnCalendarClose flag decides whether the program stops
 * too.
 */
#include "WeeklyCalendarPlaceholder.h"

#include "ShellHooks.h"
#include "Startup.h"
#include "schedule/HouseholdContext.h"

#include <QLabel>
#include <QMenuBar>

namespace vanto {

WeeklyCalendarPlaceholder::WeeklyCalendarPlaceholder(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Weekly Calendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Set for each new window; Startup clears it before replacing the window.
    household().EndOnCalendarClose = true;

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *select = file->addAction(tr("Select Household &Member"));
    select->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    // The group is read when the action is triggered, not when the menu is built.
    connect(select, &QAction::triggered, this,
            [] { OpenWeeklyCalendar(household().CurrentGroupId); });
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    // Goes through close(), so Exit and the title bar share closeEvent.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    auto *note = new QLabel(tr("The weekly calendar will appear here."));
    note->setAlignment(Qt::AlignCenter);
    setCentralWidget(note);
    resize(800, 500);
}

void WeeklyCalendarPlaceholder::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (household().EndOnCalendarClose)
        EndProgram(0);
}

} // namespace vanto
