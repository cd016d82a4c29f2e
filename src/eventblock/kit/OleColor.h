#pragma once

#include <QColor>
#include <QPalette>

namespace qva {

// Colours travel as 32-bit values: 0x00BBGGRR, or a system colour
// 0x800000nn that is looked up in the palette when drawn.
namespace OleColor {
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Black = 0x00000000;
constexpr quint32 DarkRed = 0x00000080;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 Grey = 0x00808080;
constexpr quint32 LightGrey = 0x00E0E0E0;
constexpr quint32 MidGrey = 0x00C0C0C0;
constexpr quint32 SysWindowBackground = 0x80000005;
constexpr quint32 SysWindowText = 0x80000008;
constexpr quint32 SysAppWorkspace = 0x8000000C;
constexpr quint32 SysHighlightText = 0x8000000E;
constexpr quint32 SysButtonFace = 0x8000000F;
constexpr quint32 SysButtonText = 0x80000012;
constexpr quint32 SysInfoBackground = 0x80000018;
} // namespace OleColor

QColor resolveColor(quint32 value, const QPalette &palette);

} // namespace qva
