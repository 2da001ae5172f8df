#pragma once

#include "platform/tiled/TileGrid.h"

#include <vector>

namespace nr {

// An axis-aligned block of cells in tile units, y pointing up: (x, y) is the bottom-left
// corner, as for GridPoint.
struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// Covers the solid cells with few non-overlapping rectangles, for callers that need solid boxes
// rather than outlines. Greedy: each row is cut into horizontal runs, and a run continues the
// rectangle above it when it spans exactly the same columns.
class TileBoxes {
public:
    static std::vector<GridRect> Merge(const TileGrid& grid);
};

} // namespace nr
