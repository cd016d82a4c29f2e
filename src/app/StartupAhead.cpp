/*
 * A worker thread reads the font configuration, then waits for a database and tries to open it.
 * One mutex and condition variable carry both signals. The failure is read after the join, so it
 * needs no lock.
 */
#include "StartupAhead.h"

#include "backup/OpenSurveyFile.h"

#include <fontconfig/fontconfig.h>

namespace vanto {

StartupAhead::StartupAhead() : m_thread([this] { run(); }) {}

StartupAhead::~StartupAhead()
{
    {
        // A start that ended before the file was handed over.
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void StartupAhead::run()
{
    FcInit();
    DEVanto *db = nullptr;
    {
        std::unique_lock lock(m_mutex);
        m_fontsRead = true;
        m_changed.notify_all();
        // m_ended frees a thread that never got a file; without it the destructor's join would
        // hang.
        m_changed.wait(lock, [this] { return m_db || m_ended; });
        db = m_db;
    }
    if (db)
        m_failure = AttemptToOpen(*db);
}

void StartupAhead::fontsRead()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_fontsRead; });
}

void StartupAhead::open(DEVanto &db)
{
    {
        std::lock_guard lock(m_mutex);
        m_db = &db;
    }
    m_changed.notify_all();
}

std::exception_ptr StartupAhead::opened()
{
    // Call open() first, or the thread still waits for a file and this join never returns. A
    // second call skips the join.
    if (m_thread.joinable())
        m_thread.join();
    return m_failure;
}

} // namespace vanto
