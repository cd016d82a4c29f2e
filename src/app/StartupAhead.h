#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace vanto {

class DEVanto;

// What the program's start can do beside Qt's own start and the building of
// the login window, on one thread of its own: first it reads the system's
// font configuration (fontconfig's rule files and font caches, the dearest
// step on the way to any window with words in it), then it opens and checks
// the survey file once the program hands the file over, which is after the
// survey's language is known, so that what it has to tell is in it.
//
// fontsRead() waits for the first step; call it before the first window is
// built, so Qt finds the configuration read. (Reading it twice at once would
// still be correct, fontconfig keeps one, only slower; so a message box
// shown before it is fine.) opened() waits for the second step and returns
// what the attempt to open threw, for FinishOpening to tell; it may be asked
// again. Nothing may use the file between open() and opened(), and the file
// must outlive the attempt: wait for it before the file goes, also when the
// start ends by an exception.
class StartupAhead
{
public:
    StartupAhead();
    ~StartupAhead();
    StartupAhead(const StartupAhead &) = delete;
    StartupAhead &operator=(const StartupAhead &) = delete;

    void fontsRead();
    void open(DEVanto &db);
    std::exception_ptr opened();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_fontsRead = false;
    bool m_ended = false;
    DEVanto *m_db = nullptr;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace vanto
