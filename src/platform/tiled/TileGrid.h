#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace nr {

struct TmxTileLayer;

// Which cells of a tile layer are solid. Rows count from the top, as in Tiled.
class TileGrid {
public:
    TileGrid() = default;
    // All cells empty. Throws std::invalid_argument for negative sizes, or for grids whose
    // corner count (width + 1) * (height + 1) does not fit an int.
    TileGrid(int width, int height);

    // Solid where `isSolid(gid)` holds; the predicate sees gids without flip flags and is never
    // called for empty cells.
    static TileGrid FromLayer(const TmxTileLayer& layer, const std::function<bool(std::uint32_t gid)>& isSolid);
    // Every non-empty cell is solid (a layer drawn only for collision).
    static TileGrid FromLayer(const TmxTileLayer& layer);

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    // False outside the grid.
    bool Solid(int column, int row) const noexcept;
    // Ignored outside the grid.
    void SetSolid(int column, int row, bool solid) noexcept;
    std::size_t SolidCount() const noexcept;

private:
    bool Inside(int column, int row) const noexcept {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    std::size_t Index(int column, int row) const noexcept {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace nr
