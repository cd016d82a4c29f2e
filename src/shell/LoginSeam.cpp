/*
 * Holds the login callback in a Seam built on first use, and runs it at each login unless it is
 * empty.
 */
#include "LoginSeam.h"

#include "util/Seam.h"

namespace vanto {

namespace {

Seam<std::function<void()>> &handler()
{
    static Seam<std::function<void()>> seam;
    return seam;
}

} // namespace

void setLoginHandler(std::function<void()> h)
{
    handler().install(std::move(h));
}

std::function<void()> loginHandler()
{
    return handler().get();
}

void HouseholdLoggedIn()
{
    if (const auto &h = handler().get())
        h();
}

} // namespace vanto
