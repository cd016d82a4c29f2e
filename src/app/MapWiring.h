#pragma once

namespace vanto {

// Connects the map windows to the parts that ask for them: the location
// dialog's "Go To Map" and the recorded trips list's "Show This Trip".
void installMapWindows();

} // namespace vanto
