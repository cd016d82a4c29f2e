#pragma once

#include <QtGlobal>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace vanto {

// A program-wide part that the program sets once and a test may replace: the
// message seam, the clock, the database, a window that a library above
// supplies. Each is a Seam<T> made on first use (a function-local static
// behind the part's accessor), so it exists before anything reads it, in
// whichever library it lives. Every seam made registers itself, so that a
// SeamSnapshot can take and put back all of them without knowing them.
class SeamBase
{
public:
    SeamBase(const SeamBase &) = delete;
    SeamBase &operator=(const SeamBase &) = delete;

    // Back to the program's default.
    virtual void reset() = 0;

protected:
    SeamBase();
    virtual ~SeamBase();

private:
    friend class SeamSnapshot;
    // What puts the present value back.
    virtual std::function<void()> saved() = 0;

    quint64 m_serial;
};

// One part: its value now (installed by the program or a test) and the
// program's default it starts from. T is what is installed: a pointer to an
// interface (its stand-in the default), a std::function (empty by default),
// or a plain value.
template <typename T> class Seam final : public SeamBase
{
public:
    // letGo, when given, runs on a value a restore or reset replaces by a
    // different one (a window the part had opened is closed).
    explicit Seam(T programDefault = T(), std::function<void(T &)> letGo = {})
        : m_default(programDefault), m_value(std::move(programDefault)), m_letGo(std::move(letGo))
    {
    }

    const T &get() const { return m_value; }
    // The value itself, for a part that is a table or a record changed in place.
    T &value() { return m_value; }
    const T &programDefault() const { return m_default; }

    void install(T value) { m_value = std::move(value); }
    void reset() override { putBack(m_default); }

    // Installs a value while it lives (or only keeps the present one, to be
    // changed in place), and puts back what was there before when it goes.
    class Override
    {
    public:
        explicit Override(Seam &seam) : m_seam(seam), m_saved(seam.get()) {}
        Override(Seam &seam, T value) : Override(seam) { seam.install(std::move(value)); }
        ~Override() { m_seam.putBack(m_saved); }
        Override(const Override &) = delete;
        Override &operator=(const Override &) = delete;

    private:
        Seam &m_seam;
        T m_saved;
    };

private:
    void putBack(const T &value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (m_letGo && !(m_value == value))
                m_letGo(m_value);
        }
        m_value = value;
    }
    std::function<void()> saved() override
    {
        return [this, v = m_value] { putBack(v); };
    }

    T m_default;
    T m_value;
    std::function<void(T &)> m_letGo;
};

// Every seam's value as it was when this was made. restore() puts those back,
// and every seam made since (first used after the snapshot) back to its
// default, the value it had before it existed.
class SeamSnapshot
{
public:
    SeamSnapshot();
    void restore() const;
    // Every seam made so far to its program default.
    static void resetAll();
    // How many seams exist now.
    static int count();

private:
    std::vector<std::pair<quint64, std::function<void()>>> m_saved;
};

} // namespace vanto
