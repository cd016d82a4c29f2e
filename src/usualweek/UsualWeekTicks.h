#pragma once

#include "UsualWeekRule.h"

#include <QList>

namespace vanto::usualweek {

// Which of the offered suggestions the member keeps. A trip and the activity
// it leads to are one item: unticking the activity takes the trip out too
// (it cannot be ticked alone then), and ticking the activity again brings
// the trip back as the member last left it; the trip can be unticked alone.
// A trip leaves from where the activities kept before it leave the member,
// and is taken out while that is its own destination.
class UsualWeekTicks
{
public:
    // The offer, a trip right before its activity. Everything starts ticked.
    explicit UsualWeekTicks(QList<Suggestion> offered);

    bool isTicked(int i) const;
    // Whether the member can change the tick.
    bool isEnabled(int i) const;
    void setTicked(int i, bool ticked);
    // Suggestion i as the ticks leave it: a trip with its origin.
    Suggestion settled(int i) const;
    // The ticked suggestions, settled, in order.
    QList<Suggestion> kept() const;

private:
    QList<Suggestion> settledAll(QList<bool> *needed = nullptr) const;
    bool leadsToTicked(int i) const;

    QList<Suggestion> m_offered;
    QList<bool> m_chosen;
};

} // namespace vanto::usualweek
