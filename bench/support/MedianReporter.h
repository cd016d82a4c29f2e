// Ratios between benchmarks from repeated measurements. On a shared machine
// one measurement of a sub-millisecond benchmark moves by a third from one
// run to the next; the median of several interleaved repetitions does not.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Adds the repetition and interleaving flags to a command line unless the
// caller gave them, so a plain run of the program is already a stable one.
class RepeatedArgs
{
public:
    RepeatedArgs(int argc, char **argv, int repetitions)
    {
        m_repetitions = "--benchmark_repetitions=" + std::to_string(repetitions);
        bool haveRepetitions = false;
        bool haveInterleaving = false;
        for (int i = 0; i < argc; ++i) {
            const std::string arg = argv[i];
            haveRepetitions |= arg.rfind("--benchmark_repetitions", 0) == 0;
            haveInterleaving |= arg.rfind("--benchmark_enable_random_interleaving", 0) == 0;
            m_argv.push_back(argv[i]);
        }
        if (!haveRepetitions)
            m_argv.push_back(m_repetitions.data());
        // Interleaving spreads a slow spell of the machine over every
        // benchmark instead of landing on one.
        if (!haveInterleaving)
            m_argv.push_back(m_interleave.data());
        m_argc = int(m_argv.size());
        m_argv.push_back(nullptr);
    }
    int *argc() { return &m_argc; }
    char **argv() { return m_argv.data(); }

private:
    std::string m_repetitions;
    std::string m_interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> m_argv;
    int m_argc = 0;
};

struct Spread
{
    double median = 0;
    double low = 0;  // first quartile
    double high = 0; // third quartile
    bool valid() const { return median > 0; }
};

inline Spread spreadOf(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        const double pos = q * double(values.size() - 1);
        const auto lo = std::size_t(pos);
        const std::size_t hi = std::min(lo + 1, values.size() - 1);
        return values[lo] + (values[hi] - values[lo]) * (pos - double(lo));
    };
    s.median = at(0.5);
    s.low = at(0.25);
    s.high = at(0.75);
    return s;
}

// Keeps every repetition's time per benchmark (name and arguments), shows the
// library's own aggregates, and answers medians and ratios afterwards.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock
    {
        Cpu,
        Real
    };
    explicit MedianReporter(Clock clock = Clock::Cpu) : m_clock(clock) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const double t =
                    m_clock == Clock::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
                m_times[keyOf(r)].push_back(t);
            } else {
                shown.push_back(r);
            }
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    Spread time(const std::string &name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? Spread{} : spreadOf(it->second);
    }

    // The ratio of the two medians.
    double ratio(const std::string &a, const std::string &b) const
    {
        const Spread ta = time(a);
        const Spread tb = time(b);
        return ta.valid() && tb.valid() ? ta.median / tb.median : 0.0;
    }

    int repetitions(const std::string &name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0 : int(it->second.size());
    }

    // How far one benchmark's repetitions stray: half the interquartile
    // range as a share of the median.
    double spreadPercent(const std::string &name) const
    {
        const Spread s = time(name);
        return s.valid() ? 50.0 * (s.high - s.low) / s.median : 0.0;
    }

    // "1.84 (medians of 9 repetitions, spread +-3% and +-5%)"
    std::string describeRatio(const std::string &a, const std::string &b) const
    {
        char buf[128];
        std::snprintf(buf, sizeof buf,
                      "%.2f (medians of %d repetitions, spread +-%.0f%% and +-%.0f%%)", ratio(a, b),
                      std::min(repetitions(a), repetitions(b)), spreadPercent(a), spreadPercent(b));
        return buf;
    }

private:
    static std::string keyOf(const Run &r)
    {
        return r.run_name.args.empty() ? r.run_name.function_name
                                       : r.run_name.function_name + "/" + r.run_name.args;
    }

    Clock m_clock;
    std::map<std::string, std::vector<double>> m_times;
};

} // namespace bench
