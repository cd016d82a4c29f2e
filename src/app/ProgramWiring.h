#pragma once

#include "entry/event/TravelPrefill.h"
#include "finalize/FinalizeHooks.h"

#include <functional>

namespace vanto {

// The GPS data part joined to the rest of the program: the daily calendar's
// "Show GPS Data" and "Change EDCU Info", "Add This Trip" into the Activity
// Information dialog of the daily calendar's final schedule, and the log-out
// at File / Exit. Installed while it lives (the program keeps one for its
// run, a test one for the test); what was installed before is put back.
class ProgramWiring
{
public:
    ProgramWiring();
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring &) = delete;
    ProgramWiring &operator=(const ProgramWiring &) = delete;

private:
    finalize::FinalizeHooks m_finalize;
    entry::GpsTripSource m_tripSource;
    std::function<void()> m_gpsLogout;
};

} // namespace vanto
