#pragma once

#include "schedule/views/EventDialog.h"

#include <DailyView.h>
#include <QStringList>

// An event dialog that opens nothing and notes "day:type" for each request,
// so a calendar test sees which dialog the member would have got.
struct RecordingEventDialog : vanto::EventDialog
{
    QStringList opened;
    void ShowEventDialog(vanto::Recordset &, DailyView &view, const QString &type) override
    {
        opened << QString("%1:%2").arg(view.DayNumber()).arg(type);
    }
};
