#pragma once

namespace vanto {

// The member's last answer to "Does this triangle reflect the approximate
// location?": true after Yes, false after No; false until asked.
extern bool RightPlaceAnswer;

} // namespace vanto
