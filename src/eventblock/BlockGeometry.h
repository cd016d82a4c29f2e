#pragma once

#include <QRect>
#include <array>

namespace qva {

// Where the parts of an event block sit, in twips of the block.
struct BlockGeometry
{
    static constexpr int LineCount = 6;
    std::array<QRect, LineCount> lines;
    QRect arrow;
    QRect travelBackground;

    static BlockGeometry design();
};

// Places the travel marks and the text lines for a block of the given size.
// A line whose new width would be 10 twips or less keeps its old width.
void arrangeBlock(BlockGeometry &geometry, bool travel, int width, int height);

} // namespace qva
