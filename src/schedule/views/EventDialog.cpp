/*
 * Keeps the one current event dialog in a Seam whose default does nothing, so callers can use
 * eventDialog() before a real dialog is installed.
 */
#include "EventDialog.h"

#include "util/Seam.h"

namespace vanto {

namespace {

class SilentStandIn : public EventDialog
{
public:
    void ShowEventDialog(Recordset &, DailyView &, const QString &) override {}
};

Seam<EventDialog *> &installed()
{
    // Built before the seam, which keeps its address for the program's life.
    static SilentStandIn standIn;
    static Seam<EventDialog *> seam(&standIn);
    return seam;
}

} // namespace

EventDialog &eventDialog()
{
    return *installed().get();
}

EventDialog *installedEventDialog()
{
    return installed().get() == installed().programDefault() ? nullptr : installed().get();
}

void setEventDialog(EventDialog *d)
{
    if (d)
        installed().install(d);
    else
        installed().reset();
}

} // namespace vanto
