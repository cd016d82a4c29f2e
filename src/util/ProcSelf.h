#pragma once

#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>

// What Linux tells a process about itself in /proc/self: its memory and the
// shared libraries mapped into it. Header-only, so the start-up benchmark's
// minimal program measures itself exactly as the program does.
namespace vanto::procself {

// A "kB" line of /proc/self/status ("VmRSS", "VmHWM"); 0 when absent.
inline long statusKb(const std::string &field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = field + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

// Processor time used so far, user and system, in milliseconds.
inline double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The shared objects mapped into the process, each path once.
inline std::set<std::string> mappedLibraries()
{
    std::ifstream in("/proc/self/maps");
    std::set<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos)
            out.insert(path);
    }
    return out;
}

// True when one of `libraries` has a file name that contains `part`.
inline bool mapsLibrary(const std::set<std::string> &libraries, const std::string &part)
{
    for (const std::string &path : libraries)
        if (path.substr(path.rfind('/') + 1).find(part) != std::string::npos)
            return true;
    return false;
}

// True when a mapped library's file name contains `part` ("libgdal").
inline bool mapsLibrary(const std::string &part)
{
    return mapsLibrary(mappedLibraries(), part);
}

} // namespace vanto::procself
