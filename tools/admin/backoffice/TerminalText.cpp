/*
 * Turns control and direction characters into visible escapes. printable scans the text first and
 * returns it as it is when it holds none; otherwise it builds a new one.
 */
#include "TerminalText.h"

#include <QList>

namespace vanto::admin {

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString printable(const QString &text)
{
    bool clean = true;
    for (const char32_t c : text.toUcs4())
        clean = clean && !isControl(c);
    if (clean)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    // Walks code points, not UTF-16 units, so a surrogate pair is copied whole.
    for (const char32_t c : text.toUcs4()) {
        if (!isControl(c))
            out += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace vanto::admin
