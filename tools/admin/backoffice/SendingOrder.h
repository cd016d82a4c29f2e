#pragma once

#include <QString>
#include <QStringList>

namespace vanto::admin {

// How recent a household's sending is, from what it holds and then from its
// name: a household sends several times, and its files' times and the order
// the staff name them in say nothing of which is the newest.
struct Sending
{
    QString latestEntry; // the latest Schedule.EntryDate, "YYYY-MM-DD HH:MM:SS"; "" for none
    int finalized = 0;   // 2 per day finalized complete, 1 per day begun
    int day = 0;         // the day of the month in the archive's name; 0 when unknown
};

// True when `sending` is older than `stored`: an earlier latest entry, else
// less finalized, else an earlier day in its name. The day of the month
// wraps: within half a month back counts as earlier. Equal ones are not
// older (the later given replaces).
bool isOlderSending(const Sending &sending, const Sending &stored);

// The day of the month an archive's name gives ("Grp_<group>_<day>.zip");
// 0 when the name is not of that form.
int dayInArchiveName(const QString &fileName);

// The archives with each household's sendings in the order of the days in
// their names, in the places its sendings held; other archives stay where
// they are.
QStringList inSendingOrder(const QStringList &archives);

} // namespace vanto::admin
