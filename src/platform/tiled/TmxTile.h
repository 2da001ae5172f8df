#pragma once

#include "platform/tiled/TmxImage.h"
#include "platform/tiled/TmxObject.h"
#include "platform/tiled/TmxProperties.h"

#include <string>
#include <vector>

namespace nr {

// One frame of a tile animation: another tile of the same tileset shown for a while.
struct TmxFrame {
    int tileId = 0;
    int durationMs = 0;

    friend bool operator==(const TmxFrame&, const TmxFrame&) = default;
};

// Extra data attached to one tile of a tileset. Tiles without a <tile> element have none.
struct TmxTile {
    // Local id within its tileset (gid - firstgid).
    int id = 0;
    // Tiled 1.9+ `class`, or the older `type` attribute.
    std::string cls;
    TmxProperties properties;
    // Own image, for tilesets made of separate images.
    TmxImage image;
    // Collision shapes drawn in Tiled's collision editor, in the tile's pixels (y down, from its
    // top-left corner).
    std::vector<TmxObject> shapes;
    // Tiled's tile animation; empty for a still tile.
    std::vector<TmxFrame> animation;
};

} // namespace nr
