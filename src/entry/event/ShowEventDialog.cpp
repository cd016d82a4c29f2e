#include "ShowEventDialog.h"

#include "frmDialogEvent.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
#include "schedule/views/DayViewLoading.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>
#include <QApplication>

namespace vanto::entry {

namespace {

// The day views of the open windows with the given name.
QList<DailyView *> viewsNamed(const QString &name)
{
    QList<DailyView *> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<DailyView *>(top); v && v->objectName() == name)
            found.append(v);
        found.append(top->findChildren<DailyView *>(name));
    }
    return found;
}

void refreshNamed(const QString &name, const DailyView &already)
{
    for (DailyView *v : viewsNamed(name)) {
        if (v != &already)
            RefreshDailyView(*v);
    }
}

} // namespace

QString viewControlName(const DailyView &view)
{
    QString name = view.objectName();
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

void ShowEventDialog(Recordset &rows, DailyView &view, const QString &eventType)
{
    frmDialogEvent dlg(rows, view.window());
    dlg.lCmdOKClicked = false;
    QString type = eventType;
    if (!eventType.isEmpty()) {
        dlg.IsNew = true;
        dlg.CurDay = qint16(view.DayNumber());
    } else {
        // Nothing selected leaves the rows where they are; they must still
        // stand on an event.
        if (FindSelectedEvent(rows, view) == -1 || rows.isEOF() || rows.isBOF()) {
            msgBox(QObject::tr("Error: Record not found.  Please Report Error Code 036"));
            return;
        }
        dlg.IsNew = false;
        type = NullToStr(rows.value(QStringLiteral("Event_Type")), QString());
        if (type.isEmpty())
            type = QStringLiteral("A");
    }
    dlg.EventType = type;
    dlg.EventStatus = view.ActivityType();
    dlg.CurrentView = viewControlName(view);
    if (gpsTripSource().pendingTrip)
        dlg.GpsTrip = gpsTripSource().pendingTrip();
    if (dlg.Activate())
        ShowModal(dlg);

    if (dlg.ScheduleChanged) {
        RefreshDailyView(view);
        if (dlg.CurSchedDay != view.DayNumber()) {
            refreshNamed(QStringLiteral("DailyViews%1").arg(dlg.CurSchedDay), view);
            refreshNamed(QStringLiteral("DailyViewToday"), view);
            refreshNamed(QStringLiteral("DailyViewAnyDay"), view);
        }
    }
}

} // namespace vanto::entry
