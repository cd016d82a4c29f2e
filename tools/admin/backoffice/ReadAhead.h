#pragma once

#include "ArchivePasswords.h"
#include "HouseholdData.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vanto::admin {

// One archive unpacked, checked and read, ready for the store.
struct PreparedArchive
{
    std::optional<HouseholdData> household;
    QString reason; // why it is skipped
};

// Unpacks, checks and reads archives on a few long-lived worker threads while
// the caller stores the ones before, at most `window` archives ahead so that
// memory stays bounded; the caller reads archives itself while it would
// otherwise wait. The threads live for the whole run: a thread started per
// archive lands on the storing thread's processor and keeps it waiting.
class ReadAhead
{
public:
    ReadAhead(QStringList archives, ArchivePasswords passwords, int workers, int window);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Archive i (taken in order, each once), waiting until it is read.
    // Rethrows what reading it threw other than a rejection.
    PreparedArchive take(int i);

private:
    struct Slot
    {
        std::optional<PreparedArchive> result;
        std::exception_ptr error;
    };
    Slot prepare(int i) const;
    bool mayStartNext() const;
    void work();

    const QStringList m_archives;
    const ArchivePasswords m_passwords;
    const int m_window;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a slot was filled
    std::condition_variable m_room;  // an archive was taken, or stop
    std::vector<Slot> m_slots;
    int m_next = 0;  // the next archive a worker starts
    int m_taken = 0; // archives the caller has taken
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// Unpacks, checks and reads one archive in memory. The household inside
// must be the one the archive's name gives, and the archive must open with
// that household's password.
PreparedArchive prepareArchive(const QString &archive, const ArchivePasswords &passwords);

} // namespace vanto::admin
