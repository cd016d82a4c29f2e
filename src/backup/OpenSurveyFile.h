#pragma once

#include <exception>

namespace vanto {

class DEVanto;

// Opens the survey file at the start of the program. A file that cannot be
// opened is told as before and the program ends. A damaged one is told as
// damaged; when a good copy of it is kept, the household is offered to go
// back to the latest one (RestoreFromCopy), after which the program goes on
// with the copy. Returns whether the file is open.
bool OpenSurveyFile(DEVanto &db);

// The same in two halves, so that the first half (opening and checking the
// file, which reads every page) can run on another thread while the first
// window is built. AttemptToOpen tells nobody and returns what the attempt
// threw; FinishOpening, on the program's own thread, does with it what
// OpenSurveyFile does (messages, the offer of a copy, a second attempt).
std::exception_ptr AttemptToOpen(DEVanto &db);
bool FinishOpening(DEVanto &db, const std::exception_ptr &firstAttempt);

} // namespace vanto
