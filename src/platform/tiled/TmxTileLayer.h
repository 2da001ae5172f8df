#pragma once

#include "platform/tiled/TmxLayerInfo.h"

#include <cstdint>
#include <vector>

namespace nr {

struct TmxTileLayer : TmxLayerInfo {
    int width = 0;
    int height = 0;
    // width * height raw gids, row by row from the top-left; flip flags in the high bits
    // (see TileGid). 0 is an empty cell.
    std::vector<std::uint32_t> gids;

    // Raw gid at column x, row y (row 0 at the top); 0 outside the layer.
    std::uint32_t At(int x, int y) const;
};

} // namespace nr
