#include "ReadAhead.h"

#include "SurveyArchive.h"

#include <QFileInfo>
#include <algorithm>

namespace vanto::admin {

// Read in memory: a household's data never lands unencrypted on the disk.
PreparedArchive prepareArchive(const QString &archive, const ArchivePasswords &passwords)
{
    PreparedArchive p;
    try {
        const QString name = QFileInfo(archive).fileName();
        const int named = groupInArchiveName(name);
        if (named == 0)
            throw ArchiveRejected(QStringLiteral("not named Grp_<group>_<day>.zip"));
        HouseholdData household =
            readHouseholdImage(extractSurveyImage(archive, passwords.passwordFor(named)));
        // A household sends only its own rows: what another group's file
        // holds never replaces this group's.
        if (household.groupId != named)
            throw ArchiveRejected(QStringLiteral("holds household %1, not %2 as its name says")
                                      .arg(household.groupId)
                                      .arg(named));
        household.archiveName = name;
        p.household = std::move(household);
    } catch (const ArchiveRejected &e) {
        p.reason = e.reason();
    }
    return p;
}

ReadAhead::ReadAhead(QStringList archives, ArchivePasswords passwords, int workers, int window)
    : m_archives(std::move(archives)), m_passwords(std::move(passwords)),
      m_window(std::max(window, 1)), m_slots(size_t(m_archives.size()))
{
    const int n = std::clamp(workers, 0, int(m_archives.size()));
    m_threads.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        m_threads.emplace_back(&ReadAhead::work, this);
}

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_room.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

ReadAhead::Slot ReadAhead::prepare(int i) const
{
    Slot slot;
    try {
        slot.result = prepareArchive(m_archives[i], m_passwords);
    } catch (...) {
        slot.error = std::current_exception();
    }
    return slot;
}

bool ReadAhead::mayStartNext() const
{
    return m_next < m_archives.size() && m_next < m_taken + m_window;
}

void ReadAhead::work()
{
    for (;;) {
        int i = 0;
        {
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_stopping || mayStartNext(); });
            if (m_stopping)
                return;
            i = m_next++;
        }
        Slot slot = prepare(i);
        {
            std::lock_guard lock(m_mutex);
            m_slots[size_t(i)] = std::move(slot);
        }
        m_ready.notify_all();
    }
}

PreparedArchive ReadAhead::take(int i)
{
    Slot slot;
    {
        std::unique_lock lock(m_mutex);
        auto ready = [&] { return m_slots[size_t(i)].result || m_slots[size_t(i)].error; };
        // Rather than wait, the caller reads the next archive no worker has
        // started: its processor is idle while the workers are behind.
        while (!ready()) {
            if (!mayStartNext()) {
                m_ready.wait(lock);
                continue;
            }
            const int j = m_next++;
            lock.unlock();
            Slot own = prepare(j);
            lock.lock();
            m_slots[size_t(j)] = std::move(own);
        }
        slot = std::move(m_slots[size_t(i)]);
        m_slots[size_t(i)] = Slot();
        m_taken = i + 1;
    }
    m_room.notify_all();
    if (slot.error)
        std::rethrow_exception(slot.error);
    return std::move(*slot.result);
}

} // namespace vanto::admin
