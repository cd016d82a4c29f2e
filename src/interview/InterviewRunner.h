#pragma once

namespace vanto {

// Makes the login routing run the interview dialog for a household that has
// not finished its initial interview.
void installInterviewRunner();

} // namespace vanto
