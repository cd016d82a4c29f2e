#pragma once

#include <QString>

namespace vanto::admin {

// A text from outside (a name inside a household's file, an archive's file
// name) as it may reach a terminal: control characters, line and paragraph
// separators and the marks that reorder text written as escapes ("\x1b",
// "\u{202e}"), so that nothing moves the cursor, retitles the window or fakes
// a line. Everything else is unchanged.
QString printable(const QString &text);

} // namespace vanto::admin
