#include "EventDialog.h"

namespace vanto {

namespace {

class SilentStandIn : public EventDialog
{
public:
    void ShowEventDialog(Recordset &, DailyView &, const QString &) override {}
};

SilentStandIn standIn;
EventDialog *installed = nullptr;

} // namespace

EventDialog &eventDialog()
{
    return installed ? *installed : standIn;
}

EventDialog *installedEventDialog()
{
    return installed;
}

void setEventDialog(EventDialog *d)
{
    installed = d;
}

} // namespace vanto
