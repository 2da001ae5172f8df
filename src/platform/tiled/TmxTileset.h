#pragma once

#include "platform/tiled/TmxImage.h"
#include "platform/tiled/TmxProperties.h"
#include "platform/tiled/TmxTile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nr {

struct TmxTileset {
    std::uint32_t firstGid = 1;
    // The .tsx file for external tilesets (resolved), empty for tilesets embedded in the map.
    std::filesystem::path source;
    std::string name;
    std::string cls;
    int tileWidth = 0;
    int tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    int spacing = 0;
    int margin = 0;
    TmxImage image;
    TmxProperties properties;
    // Sorted by id, ids unique.
    std::vector<TmxTile> tiles;

    // Number of gids this tileset owns, starting at firstGid. Usually tileCount; tilesets of
    // separate images may have ids beyond it after tiles were removed in the editor.
    std::uint32_t GidSpan() const;
    bool OwnsGid(std::uint32_t gid) const;
    const TmxTile* FindTile(int localId) const;
};

} // namespace nr
