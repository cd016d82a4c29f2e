#pragma once

#include <QString>
#include <exception>

namespace vanto {

// What a household is told when a change could not be stored: the kind of
// cause in plain words (a full disk, a file or folder it may not write),
// and that what was stored before is kept. Other errors keep their own
// text after the first line.
QString WriteFailureText(const std::exception &e);

// Whether the error says the file may not be written at all (full disk,
// read-only file or folder, an input/output error), rather than that one
// change was refused.
bool IsWriteFailure(const std::exception &e);

} // namespace vanto
