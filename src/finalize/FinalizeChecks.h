#pragma once

#include "util/Notice.h"

#include <QString>
#include <functional>
#include <optional>

// The checks of the daily calendar's two closing buttons, decided on what
// the three views hold.
namespace vanto::finalize {

struct ViewsState
{
    int curDay = 0; // 1..7
    int finalCount = 0;
    int tentativeCount = 0;
    int anyDayCount = 0;
    bool finalConflict = false;
    bool finalGap = false; // a gap of more than 10 minutes
};

// The gap the final schedule may leave, in minutes.
constexpr int GapThreshold = 10;

// "I've completed the entire Final Schedule": the first refusal, or none
// when the day may be stored as complete.
std::optional<Notice> acceptRefusal(const ViewsState &s);

// "I've entered what happened so far": the Yes/No question asked first (Yes
// goes on), then the refusal; neither means the day is stored as begun.
std::optional<Notice> closeQuestion(const ViewsState &s);
std::optional<Notice> closeRefusal(const ViewsState &s);

enum class ClosingButton
{
    Accept, // "I've completed the entire Final Schedule"
    Close   // "I've entered what happened so far"
};

// A closing button's whole decision: shows its question and refusals
// through ask (which returns the member's answer) and returns the status to
// store for the day, "F" complete or "I" begun; empty when the day stays open.
QString closingStatus(ClosingButton button, const ViewsState &s,
                      const std::function<MsgAnswer(const Notice &)> &ask);

} // namespace vanto::finalize
