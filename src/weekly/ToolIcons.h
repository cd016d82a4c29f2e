#pragma once

#include <QIcon>

// The pictures of the weekly calendar's tool buttons, drawn rather than
// shipped so they stay sharp at any screen scale.
namespace vanto::weekly {

enum class ToolIcon
{
    Add,
    Delete,
    Repeat,
    Split,
    Finalize
};

QIcon toolIcon(ToolIcon which);

} // namespace vanto::weekly
