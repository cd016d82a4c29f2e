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
        household.sending.day = dayInArchiveName(name);
        household.received = QFileInfo(archive).lastModified();
        p.household = std::move(household);
    } catch (const ArchiveRejected &e) {
        p.reason = e.reason();
    }
    return p;
}

qint64 archiveMemory(const SurveyEntrySizes &sizes)
{
    constexpr qint64 RowsPerFileByte = 10;
    const qint64 rows = sizes.file < RowsInMemoryBelow ? RowsPerFileByte * sizes.file : 0;
    return 2 * sizes.stored + sizes.file + rows;
}

// Gives an archive's memory back to the read-ahead when dropped.
class ReadAhead::Share
{
public:
    Share(ReadAhead &owner, int index, qint64 bytes)
        : m_owner(owner), m_index(index), m_bytes(bytes)
    {
    }
    ~Share() { m_owner.release(m_index, m_bytes); }
    Share(const Share &) = delete;
    Share &operator=(const Share &) = delete;

private:
    ReadAhead &m_owner;
    int m_index;
    qint64 m_bytes;
};

ReadAhead::ReadAhead(QStringList archives, ArchivePasswords passwords, int workers, int window,
                     qint64 bytes)
    : m_archives(std::move(archives)), m_passwords(std::move(passwords)),
      m_window(std::max(window, 1)), m_bytes(bytes), m_slots(size_t(m_archives.size())),
      m_need(size_t(m_archives.size()), -1)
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
    m_slots.clear(); // archives read and never taken give their memory back
}

// Called with the archive's memory reserved; the share goes with the result,
// or is given back at once when reading threw.
ReadAhead::Slot ReadAhead::prepare(int i, qint64 need)
{
    auto share = std::make_shared<Share>(*this, i, need);
    Slot slot;
    try {
        slot.result = prepareArchive(m_archives[i], m_passwords);
        slot.result->share = std::move(share);
    } catch (...) {
        slot.error = std::current_exception();
    }
    return slot;
}

void ReadAhead::release(int i, qint64 bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_reserved -= bytes;
        if (i == m_taken - 1)
            m_callerHolds = false;
    }
    m_room.notify_all();
}

bool ReadAhead::mayClaimNext() const
{
    return m_next < m_archives.size() && m_next < m_taken + m_window;
}

// Within the memory, or the archive the caller needs next while it holds
// none: the run always goes on, with one archive beyond the bound at most.
bool ReadAhead::mayReserve(int i, qint64 need) const
{
    return m_reserved + need <= m_bytes || (i == m_taken && !m_callerHolds);
}

qint64 ReadAhead::needOf(int i, std::unique_lock<std::mutex> &lock)
{
    if (m_need[size_t(i)] < 0) {
        lock.unlock();
        const qint64 need = archiveMemory(surveyEntrySizes(m_archives[i]));
        lock.lock();
        m_need[size_t(i)] = need;
    }
    return m_need[size_t(i)];
}

void ReadAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        auto parkedReady = [this] {
            return !m_parked.empty() &&
                   mayReserve(*m_parked.begin(), m_need[size_t(*m_parked.begin())]);
        };
        m_room.wait(lock, [&] { return m_stopping || parkedReady() || mayClaimNext(); });
        if (m_stopping)
            return;
        int i = 0;
        if (parkedReady()) {
            i = *m_parked.begin();
            m_parked.erase(m_parked.begin());
        } else {
            i = m_next++;
        }
        const qint64 need = needOf(i, lock);
        m_room.wait(lock, [&] { return m_stopping || mayReserve(i, need); });
        if (m_stopping)
            return;
        m_reserved += need;
        lock.unlock();
        Slot slot = prepare(i, need);
        lock.lock();
        m_slots[size_t(i)] = std::move(slot);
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
        // started: its processor is idle while the workers are behind. It
        // never waits for memory for one it does not need yet: that one is
        // parked for a worker (or for the caller, when its turn comes).
        while (!ready()) {
            int j = -1;
            if (m_parked.count(i)) {
                j = i;
                m_parked.erase(i);
            } else if (mayClaimNext()) {
                j = m_next++;
            } else {
                m_ready.wait(lock);
                continue;
            }
            const qint64 need = needOf(j, lock);
            if (!mayReserve(j, need)) {
                m_parked.insert(j);
                m_room.notify_all();
                if (j != i)
                    continue;
                m_ready.wait(lock); // i is parked only while the caller holds another
                continue;
            }
            m_reserved += need;
            lock.unlock();
            Slot own = prepare(j, need);
            lock.lock();
            m_slots[size_t(j)] = std::move(own);
        }
        slot = std::move(m_slots[size_t(i)]);
        m_slots[size_t(i)] = Slot();
        m_taken = i + 1;
        m_callerHolds = slot.result && slot.result->share;
    }
    m_room.notify_all();
    if (slot.error)
        std::rethrow_exception(slot.error);
    return std::move(*slot.result);
}

} // namespace vanto::admin
