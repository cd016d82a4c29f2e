/*
 * Keeps the member's own choices in m_chosen apart from the ticks shown. Answers come from
 * settling a fresh copy of the offer against those choices, so a trip's choice outlasts the time
 * its activity is unticked.
 */
#include "UsualWeekTicks.h"

namespace vanto::usualweek {

namespace {

bool isTrip(const Suggestion &s)
{
    return s.eventType == QLatin1String("T");
}

} // namespace

// m_chosen takes its size from m_offered, which must therefore stay declared first.
UsualWeekTicks::UsualWeekTicks(QList<Suggestion> offered)
    : m_offered(std::move(offered)), m_chosen(m_offered.size(), true)
{
}

// A trip looks at the entry right after it; a trip at the end of the list leads nowhere.
bool UsualWeekTicks::leadsToTicked(int i) const
{
    return !isTrip(m_offered[i]) || (i + 1 < m_offered.size() && m_chosen[i + 1]);
}

QList<Suggestion> UsualWeekTicks::settledAll(QList<bool> *needed) const
{
    QList<Suggestion> all = m_offered;
    const QList<bool> n = settleTrips(all, m_chosen);
    if (needed)
        *needed = n;
    return all;
}

bool UsualWeekTicks::isEnabled(int i) const
{
    if (i < 0 || i >= m_offered.size())
        return false;
    QList<bool> needed;
    settledAll(&needed);
    return leadsToTicked(i) && needed[i];
}

bool UsualWeekTicks::isTicked(int i) const
{
    return isEnabled(i) && m_chosen[i];
}

// Ignored while the row is disabled, which protects the stored choice.
void UsualWeekTicks::setTicked(int i, bool ticked)
{
    if (isEnabled(i))
        m_chosen[i] = ticked;
}

Suggestion UsualWeekTicks::settled(int i) const
{
    return settledAll().value(i);
}

QList<Suggestion> UsualWeekTicks::kept() const
{
    QList<bool> needed;
    const QList<Suggestion> all = settledAll(&needed);
    QList<Suggestion> out;
    for (int i = 0; i < int(all.size()); ++i)
        if (m_chosen[i] && leadsToTicked(i) && needed[i])
            out.append(all[i]);
    return out;
}

} // namespace vanto::usualweek
