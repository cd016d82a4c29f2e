#pragma once

#include <QString>

namespace vanto {

// Installs the texts of the program, of its two control libraries and Qt's
// own (the standard buttons) in the language, two-letter code; English, the
// language of the sources, needs none. Replaces the ones installed before.
// False when the program's own texts in that language are missing.
bool installProgramTranslations(const QString &language);

// Takes the installed translations away again (English).
void removeProgramTranslations();

} // namespace vanto
