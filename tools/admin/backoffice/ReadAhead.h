#pragma once

#include "ArchivePasswords.h"
#include "HouseholdData.h"
#include "SurveyArchive.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace vanto::admin {

// Archives read ahead take at most this much memory together (see
// archiveMemory); one larger archive is still read when it is the next to
// store and the caller holds no other.
constexpr qint64 ReadAheadBytes = qint64(256) << 20;

// What reading an archive may take in memory at most, from the sizes in its
// directory: the entry as stored and opened (each the stored size), the
// file, and for a file kept as rows about ten times the file.
qint64 archiveMemory(const SurveyEntrySizes &sizes);

// One archive unpacked, checked and read, ready for the store.
struct PreparedArchive
{
    std::optional<HouseholdData> household;
    QString reason; // why it is skipped
    // The archive's share of the read-ahead's memory, given back when the
    // last copy of this goes.
    std::shared_ptr<void> share;
};

// Unpacks, checks and reads archives on a few long-lived worker threads while
// the caller stores the ones before, at most `window` archives and `bytes` of
// memory (archiveMemory) ahead, so that memory stays bounded; the caller reads
// archives itself while it would otherwise wait. The threads live for the
// whole run: a thread started per archive lands on the storing thread's
// processor and keeps it waiting.
class ReadAhead
{
public:
    ReadAhead(QStringList archives, ArchivePasswords passwords, int workers, int window,
              qint64 bytes = ReadAheadBytes);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Archive i (taken in order, each once), waiting until it is read. The
    // archive taken before must be gone (stored and dropped) by then, and
    // every taken archive before the ReadAhead. Rethrows what reading it
    // threw other than a rejection.
    PreparedArchive take(int i);

private:
    struct Slot
    {
        std::optional<PreparedArchive> result;
        std::exception_ptr error;
    };
    class Share;
    Slot prepare(int i, qint64 need);
    bool mayClaimNext() const;
    bool mayReserve(int i, qint64 need) const;
    // The memory archive i needs, read from its directory unlocked.
    qint64 needOf(int i, std::unique_lock<std::mutex> &lock);
    void release(int i, qint64 bytes);
    void work();

    const QStringList m_archives;
    const ArchivePasswords m_passwords;
    const int m_window;
    const qint64 m_bytes;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a slot was filled
    std::condition_variable m_room;  // an archive was taken or dropped, or stop
    std::vector<Slot> m_slots;
    std::vector<qint64> m_need;
    std::set<int> m_parked; // claimed by the caller, waiting for memory
    int m_next = 0;         // the next archive to claim
    int m_taken = 0;        // archives the caller has taken
    qint64 m_reserved = 0;  // memory of the archives being read, read and held
    bool m_callerHolds = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// Unpacks, checks and reads one archive in memory. The household inside
// must be the one the archive's name gives, and the archive must open with
// that household's password.
PreparedArchive prepareArchive(const QString &archive, const ArchivePasswords &passwords);

} // namespace vanto::admin
