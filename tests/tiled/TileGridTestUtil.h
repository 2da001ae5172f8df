#pragma once

#include "platform/tiled/TileGrid.h"

#include <string>
#include <vector>

namespace nr {

// Builds a grid from rows drawn top row first: '#' solid, anything else empty.
inline TileGrid GridFromRows(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    TileGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            grid.SetSolid(column, row, rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#');
        }
    }
    return grid;
}

} // namespace nr
