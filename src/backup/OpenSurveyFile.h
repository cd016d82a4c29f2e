#pragma once

namespace vanto {

class DEVanto;

// Opens the survey file at the start of the program. A file that cannot be
// opened is told as before and the program ends. A damaged one is told as
// damaged; when a good copy of it is kept, the household is offered to go
// back to the latest one (RestoreFromCopy), after which the program goes on
// with the copy. Returns whether the file is open.
bool OpenSurveyFile(DEVanto &db);

} // namespace vanto
