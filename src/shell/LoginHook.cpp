/*
 * Keeps one login callback for the whole program, which HouseholdLoggedIn runs; while it is empty,
 * the call does nothing.
 */
#include "LoginHook.h"

namespace vanto {

namespace {

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void setLoginHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

std::function<void()> loginHandler()
{
    return handler();
}

void HouseholdLoggedIn()
{
    if (handler())
        handler()();
}

} // namespace vanto
