#pragma once

#include <functional>

namespace vanto {

// Runs after each matched login, before the household's windows open (the
// program starts its copy of the survey file there). Nothing by default.
void setLoginHandler(std::function<void()> handler);
// The handler in force.
std::function<void()> loginHandler();
void HouseholdLoggedIn();

} // namespace vanto
