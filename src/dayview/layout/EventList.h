#pragma once

#include <vector>

namespace qva {

// The blocks of a day in order of start time. Equal start times keep the
// order in which they were added.
class EventList
{
public:
    static constexpr int Capacity = 51;

    struct Entry
    {
        int eventIndex = 0;
        int begTime = 0;
    };

    int count() const { return int(m_entries.size()); }
    bool full() const { return count() >= Capacity; }
    const Entry &at(int i) const { return m_entries.at(std::size_t(i)); }
    const std::vector<Entry> &entries() const { return m_entries; }

    // Returns false, changing nothing, when the list is full.
    bool insert(int eventIndex, int begTime);
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace qva
