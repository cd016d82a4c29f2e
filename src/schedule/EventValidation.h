#pragma once

#include <QString>

namespace vanto {

class Recordset;

// Whether the Schedule rows' current event is complete enough to stand in
// the final schedule. False with a message: the first rule that failed.
// False with an empty message: the member answered No to a confirmation.
// Reads only; stores nothing.
bool ValidateEvent(const Recordset &rows, QString &message);

} // namespace vanto
