#pragma once

#include "platform/tiled/TmxImage.h"
#include "platform/tiled/TmxProperties.h"

#include <string>

namespace nr {

// Extra data attached to one tile of a tileset. Tiles without a <tile> element have none.
struct TmxTile {
    // Local id within its tileset (gid - firstgid).
    int id = 0;
    // Tiled 1.9+ `class`, or the older `type` attribute.
    std::string cls;
    TmxProperties properties;
    // Own image, for tilesets made of separate images.
    TmxImage image;
};

} // namespace nr
