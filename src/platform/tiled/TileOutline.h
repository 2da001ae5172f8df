#pragma once

#include "platform/tiled/TileGrid.h"

#include <vector>

namespace nr {

// A corner of the tile grid in tile units, y pointing up: (x, y) is column x and
// (grid height - row) y, so (0, 0) is the bottom-left corner of the grid.
struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// A closed loop; the last vertex connects back to the first.
using TileLoop = std::vector<GridPoint>;

// Outlines solid tile regions as closed loops for one-sided chain colliders: a body sliding
// across many tiles meets one continuous edge, with no seams between tiles.
//
// Every loop keeps the solid on its left: counter-clockwise around solid regions, clockwise
// around holes. Loops are simple (no vertex twice) and have no collinear vertices. Where two
// solid cells touch only at a corner the outline is split there, so separate loops may share
// that corner vertex.
class TileOutline {
public:
    static std::vector<TileLoop> Trace(const TileGrid& grid);

    // Signed area in tiles: positive for counter-clockwise loops.
    static long long SignedArea(const TileLoop& loop);
};

} // namespace nr
