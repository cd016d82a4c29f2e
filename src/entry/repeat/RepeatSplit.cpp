#include "RepeatSplit.h"

#include "database/Recordset.h"
#include "schedule/Schedule.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto::entry {

namespace {

void reportFailure(const std::exception &e)
{
    msgBox(QCoreApplication::translate("RepeatSplit",
                                       "The change could not be saved; nothing was changed.") +
               QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
           MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace

// Runs one change of the schedule. When it fails the member is told and
// the cached rows are read again, so they show what is stored.
template <typename F> bool reported(Recordset &rows, F &&change)
{
    bool ok = false;
    try {
        ok = change();
    } catch (const std::exception &e) {
        reportFailure(e);
        ok = false;
    }
    if (!ok)
        rows.requery();
    return ok;
}

bool RepeatEvent(Recordset &rows, const QList<int> &days)
{
    if (days.isEmpty())
        return false;
    return reported(rows, [&] { return schedule().repeat(rows, days); });
}

bool isSplitTimeInside(const QVariant &start, const QVariant &end, const QTime &t)
{
    const QTime s = start.toTime();
    const QTime e = end.toTime();
    if (start.isNull() || end.isNull() || !s.isValid() || !e.isValid())
        return false;
    return s < t && t < e;
}

bool SplitEvent(Recordset &rows, const QTime &t)
{
    return reported(rows, [&] { return schedule().split(rows, t); });
}

} // namespace vanto::entry
