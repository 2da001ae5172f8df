/*
 * Looks up one cell of a layer and gives 0 also when `gids` holds fewer cells than width * height.
 */
#include "platform/tiled/TmxTileLayer.h"

namespace nr {

std::uint32_t TmxTileLayer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x);
    return index < gids.size() ? gids[index] : 0;
}

} // namespace nr
