#include "Seam.h"

#include <algorithm>

namespace vanto {

namespace {

struct Registry
{
    std::vector<SeamBase *> seams; // in the order they were made
    quint64 nextSerial = 1;
};

// Made by the first seam, so it outlives every seam.
Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

SeamBase::SeamBase() : m_serial(registry().nextSerial++)
{
    registry().seams.push_back(this);
}

SeamBase::~SeamBase()
{
    auto &seams = registry().seams;
    seams.erase(std::remove(seams.begin(), seams.end(), this), seams.end());
}

SeamSnapshot::SeamSnapshot()
{
    for (SeamBase *s : registry().seams)
        m_saved.emplace_back(s->m_serial, s->saved());
}

void SeamSnapshot::restore() const
{
    // Serials grow, so the saved list is sorted by them.
    for (SeamBase *s : registry().seams) {
        const auto it = std::lower_bound(m_saved.begin(), m_saved.end(), s->m_serial,
                                         [](const std::pair<quint64, std::function<void()>> &e,
                                            quint64 v) { return e.first < v; });
        if (it != m_saved.end() && it->first == s->m_serial)
            it->second();
        else
            s->reset();
    }
}

void SeamSnapshot::resetAll()
{
    for (SeamBase *s : registry().seams)
        s->reset();
}

int SeamSnapshot::count()
{
    return int(registry().seams.size());
}

} // namespace vanto
