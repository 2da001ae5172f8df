/*
 * Tells which gids a tileset owns and finds the extra data of a tile by its local id. Both rely on
 * `tiles` being sorted by id: GidSpan takes the highest id from the last element and FindTile uses
 * a binary search.
 */
#include "platform/tiled/TmxTileset.h"

#include "platform/tiled/TileGid.h"

#include <algorithm>

namespace nr {

std::uint32_t TmxTileset::GidSpan() const {
    std::uint32_t span = tileCount > 0 ? static_cast<std::uint32_t>(tileCount) : 0u;
    // With tileCount 4 and a last id of 9 the span is 10, so that id 9 still falls inside.
    if (!tiles.empty() && tiles.back().id >= 0) {
        span = std::max(span, static_cast<std::uint32_t>(tiles.back().id) + 1u);
    }
    return span;
}

bool TmxTileset::OwnsGid(std::uint32_t gid) const {
    const std::uint32_t id = TileGid::Id(gid);
    // firstGid and span are both below 2^28 after loading, so the sum cannot overflow.
    return id >= firstGid && id - firstGid < GidSpan();
}

// A null result means only that the tile has no extra data, not that its id is outside the
// tileset.
const TmxTile* TmxTileset::FindTile(int localId) const {
    auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                               [](const TmxTile& tile, int id) { return tile.id < id; });
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

} // namespace nr
