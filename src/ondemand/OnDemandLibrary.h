#pragma once

#include <QLibrary>

namespace vanto {

// A system library the program uses only now and then (the Internet layer,
// the archive writer), loaded at its first use instead of at start, so the
// program starts without it and the dozens of libraries it brings. Its
// functions are resolved once; a function of a library that cannot be
// loaded resolves to nullptr, and its caller reports a failure.
class OnDemandLibrary
{
public:
    explicit OnDemandLibrary(const char *soname) : m_lib(QString::fromLatin1(soname))
    {
        m_lib.load();
    }

    template <typename F> F resolve(const char *name)
    {
        return m_lib.isLoaded() ? reinterpret_cast<F>(m_lib.resolve(name)) : nullptr;
    }

private:
    QLibrary m_lib;
};

} // namespace vanto
