#pragma once

#include <functional>

namespace vanto {

// Ends the program with the given status. The handler in force runs; by
// default it leaves every event loop (QCoreApplication::exit), so windows
// that refuse to close cannot keep the program alive.
void EndProgram(int status = 0);
void setProgramEndHandler(std::function<void(int status)> handler);
std::function<void(int status)> programEndHandler();

} // namespace vanto
