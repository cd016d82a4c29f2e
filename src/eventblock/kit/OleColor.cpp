/*
 * Resolves 32-bit colour values to QColor, either from their own bytes or through a palette role.
 */
#include "OleColor.h"

namespace qva {

namespace {
QPalette::ColorRole systemRole(quint32 index)
{
    switch (index) {
    case 0x05:
        return QPalette::Base;
    case 0x08:
        return QPalette::WindowText;
    case 0x0C:
        return QPalette::Dark;
    case 0x0E:
        return QPalette::HighlightedText;
    case 0x0F:
        return QPalette::Button;
    case 0x12:
        return QPalette::ButtonText;
    case 0x18:
        return QPalette::ToolTipBase;
    // An index without a role of its own falls back to the window colour.
    default:
        return QPalette::Window;
    }
}
} // namespace

QColor resolveColor(quint32 value, const QPalette &palette)
{
    // The top bit marks a system colour, whose low byte is the index: 0x80000012 gives ButtonText.
    // The Active group is asked for whatever the window's state, so the colour does not change
    // when the window loses focus.
    if (value & 0x80000000u)
        return palette.color(QPalette::Active, systemRole(value & 0xFFu));
    // Red sits in the lowest byte: 0x00FF0000 is pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace qva
