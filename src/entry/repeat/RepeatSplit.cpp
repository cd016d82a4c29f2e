#include "RepeatSplit.h"

#include "database/DEVanto.h"
#include "database/RecordIds.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto::entry {

namespace {

// A copy of the current row as a new event of its own. Null when no id is
// left (the member was told).
std::unique_ptr<Recordset> copyAsNewEvent(Recordset &rows, const QString &type)
{
    DEVanto &db = DEVanto::instance();
    const qint32 id = RecordIds::newEventId(db, household().CurrentGroupId);
    if (id < 0)
        return nullptr;
    auto copy = db.CopyRecordAsNew(rows);
    copy->setValue(QStringLiteral("Event_ID"), id);
    copy->setValue(QStringLiteral("Event_Sequence"), 1);
    copy->setValue(QStringLiteral("Type"), type);
    return copy;
}

void reportFailure(const std::exception &e)
{
    msgBox(QCoreApplication::translate("RepeatSplit",
                                       "The change could not be saved; nothing was changed.") +
               QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
           MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace

// Runs the stores of one operation in one transaction. When a store fails
// or is refused everything is rolled back and the cached rows are read
// again, so they show what is stored.
template <typename F> bool inOneTransaction(Recordset &rows, F &&stores)
{
    bool ok = false;
    try {
        Transaction tx(DEVanto::instance().ConnectionVanto());
        ok = stores();
        if (ok)
            tx.commit();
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
    const int at = rows.bookmark();
    const bool ok = inOneTransaction(rows, [&] {
        for (int day : days) {
            rows.setBookmark(at);
            auto copy = copyAsNewEvent(rows, QStringLiteral("N"));
            if (!copy)
                return false;
            copy->setValue(QStringLiteral("Day"), day);
            copy->setValue(QStringLiteral("EntryDate"), Clock::now());
            copy->update();
        }
        return true;
    });
    if (ok)
        rows.setBookmark(at);
    return ok;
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
    const int at = rows.bookmark();
    return inOneTransaction(rows, [&] {
        auto first = copyAsNewEvent(rows, QStringLiteral("S"));
        if (!first)
            return false;
        first->setValue(QStringLiteral("End"), t);
        first->update();
        // The second part is numbered after the first is stored.
        rows.setBookmark(at);
        auto second = copyAsNewEvent(rows, QStringLiteral("S"));
        if (!second)
            return false;
        second->setValue(QStringLiteral("Start"), t);
        second->update();
        rows.setBookmark(at);
        rows.setValue(QStringLiteral("Current"), false);
        rows.update();
        return true;
    });
}

} // namespace vanto::entry
