/*
 * Decides which of a household's sendings is the older, and sorts a list of archives so that each
 * household's come in day order. isOlderSending compares what the sendings hold before it looks at
 * the day, while inSendingOrder has only the file names to go by. Both take a gap of more than
 * half a month as the turn of a month.
 */
#include "SendingOrder.h"

#include "ArchivePasswords.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace vanto::admin {

namespace {

constexpr int DaysInMonth = 31;

// Days of one household's archives on one line: when they span the turn of
// a month (31 and 1), the small days are the later ones.
QList<int> linearDays(const QList<int> &days)
{
    const auto [low, high] = std::minmax_element(days.begin(), days.end());
    QList<int> out = days;
    // With 30, 31, 1 and 2 the spread is 30, over 15, so 1 and 2 become 32 and 33 and sort last.
    if (!days.isEmpty() && *high - *low > DaysInMonth / 2)
        for (int &d : out)
            if (d <= DaysInMonth / 2)
                d += DaysInMonth;
    return out;
}

} // namespace

bool isOlderSending(const Sending &sending, const Sending &stored)
{
    if (sending.latestEntry != stored.latestEntry)
        return sending.latestEntry < stored.latestEntry;
    if (sending.finalized != stored.finalized)
        return sending.finalized < stored.finalized;
    if (sending.day == 0 || stored.day == 0)
        return false;
    // Stored 2, sending 30: (2 - 30 + 31) % 31 = 3 days back, so older. Stored 30, sending 2 gives
    // 28, over 15, so not older.
    const int back = (stored.day - sending.day + DaysInMonth) % DaysInMonth;
    return back >= 1 && back <= DaysInMonth / 2;
}

int dayInArchiveName(const QString &fileName)
{
    if (groupInArchiveName(fileName) == 0)
        return 0;
    static const QRegularExpression day(QStringLiteral(R"(_(\d+)\.zip$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return day.match(fileName).captured(1).toInt();
}

QStringList inSendingOrder(const QStringList &archives)
{
    QMap<int, QList<qsizetype>> places; // household -> its archives' places
    for (qsizetype i = 0; i < archives.size(); ++i) {
        const int g = groupInArchiveName(QFileInfo(archives[i]).fileName());
        if (g != 0)
            places[g].append(i);
    }
    QStringList out = archives;
    for (const QList<qsizetype> &at : std::as_const(places)) {
        QList<int> days;
        for (qsizetype i : at)
            days.append(dayInArchiveName(QFileInfo(archives[i]).fileName()));
        const QList<int> line = linearDays(days);
        QList<qsizetype> order(at.size());
        for (qsizetype k = 0; k < order.size(); ++k)
            order[k] = k;
        // Stable, so archives of the same day keep the order they were given in.
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return line[a] < line[b]; });
        // Refills only the places this household held, reading from the unchanged input list.
        for (qsizetype k = 0; k < at.size(); ++k)
            out[at[k]] = archives[at[order[k]]];
    }
    return out;
}

} // namespace vanto::admin
