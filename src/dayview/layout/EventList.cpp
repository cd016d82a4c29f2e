/*
 * Inserts before the first strictly later start, or at the end: a third 480 goes after two others
 * at 480.
 */
#include "EventList.h"

#include <algorithm>

namespace qva {

bool EventList::insert(int eventIndex, int begTime)
{
    if (full())
        return false;
    const auto later = std::find_if(m_entries.begin(), m_entries.end(),
                                    [begTime](const Entry &e) { return e.begTime > begTime; });
    m_entries.insert(later, Entry{eventIndex, begTime});
    return true;
}

} // namespace qva
