/*
 * Keeps one byte per cell, row by row from the top, and fills it from a tile layer by asking a
 * predicate about each non-empty gid. Reads and writes by column and row are bounds-checked first.
 */
#include "platform/tiled/TileGrid.h"

#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxTileLayer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace nr {

TileGrid::TileGrid(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("TileGrid: negative size");
    // Widened before adding 1, which could overflow an int; dividing the limit below likewise
    // avoids an overflowing product.
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // Outlines index the (w + 1) * (h + 1) cell corners with ints.
    if ((w + 1) > static_cast<std::size_t>(std::numeric_limits<int>::max()) / (h + 1)) {
        throw std::invalid_argument("TileGrid: too many cells");
    }
    cells_.assign(w * h, 0);
}

TileGrid TileGrid::FromLayer(const TmxTileLayer& layer, const std::function<bool(std::uint32_t gid)>& isSolid) {
    TileGrid grid(layer.width, layer.height);
    for (int row = 0; row < layer.height; ++row) {
        for (int column = 0; column < layer.width; ++column) {
            // A flipped tile stored as 0x80000005 is looked up as gid 5.
            const std::uint32_t gid = TileGid::Id(layer.At(column, row));
            if (gid != 0 && isSolid(gid)) grid.SetSolid(column, row, true);
        }
    }
    return grid;
}

TileGrid TileGrid::FromLayer(const TmxTileLayer& layer) {
    return FromLayer(layer, [](std::uint32_t) { return true; });
}

bool TileGrid::Solid(int column, int row) const noexcept {
    // Inside must come first: at width 4, column -1 of row 1 would index cell 3, the end of row 0.
    return Inside(column, row) && cells_[Index(column, row)] != 0;
}

void TileGrid::SetSolid(int column, int row, bool solid) noexcept {
    if (Inside(column, row)) cells_[Index(column, row)] = solid ? 1 : 0;
}

std::size_t TileGrid::SolidCount() const noexcept {
    // Counting exact ones works because SetSolid stores only 0 or 1.
    return static_cast<std::size_t>(std::count(cells_.begin(), cells_.end(), std::uint8_t{1}));
}

} // namespace nr
