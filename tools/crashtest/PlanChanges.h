#pragma once

#include <QString>
#include <cstdint>

namespace vanto {
class DEVanto;
}

namespace vanto::crashtest {

// The household and week the plan changes are made for.
constexpr int Group = 12;
constexpr int Person = 1;

// Makes plan changes on the open survey database forever (until killed), as
// a member does: adds, edits, cancels and finalizes, each change of several
// rows in one transaction (unsafe: edits and cancels as separate writes, to
// show that the check finds what a crash leaves then). Prints "ready" once
// the file is open.
[[noreturn]] void runPlanChanges(DEVanto &db, std::uint32_t seed, bool unsafe);

} // namespace vanto::crashtest
