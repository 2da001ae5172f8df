#pragma once

#include "platform/tiled/TmxLayer.h"
#include "platform/tiled/TmxProperties.h"
#include "platform/tiled/TmxTileset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

// A Tiled map (orthogonal, finite or infinite) read into plain data. Nothing here depends on the engine;
// turning layers and objects into game objects is the level loader's business.
class TmxMap {
public:
    // Reads a .tmx file and the external tilesets it names. Throws ContentError.
    static TmxMap Load(const std::filesystem::path& file);
    // Parses map text as if it had been read from `file`: errors name `file`, and relative
    // paths (external tilesets, images) resolve against its folder.
    static TmxMap Parse(std::string_view xml, const std::filesystem::path& file);

    std::filesystem::path file;
    // Size in tiles and tile size in pixels. For infinite maps, the rectangle of the tiles in use.
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    // Tile coordinates of the top-left cell of every tile layer. Zero except in infinite maps,
    // whose chunks may lie left of or above tile (0, 0); object and layer positions stay relative
    // to tile (0, 0), so a pixel position px maps to column px / tileWidth - originX.
    int originX = 0;
    int originY = 0;
    bool infinite = false;
    // Map pixels at which parallax layers sit where they are placed (Tiled's parallax origin).
    double parallaxOriginX = 0.0;
    double parallaxOriginY = 0.0;
    std::string cls;
    TmxProperties properties;
    // Sorted by firstGid; their gid ranges do not overlap.
    std::vector<TmxTileset> tilesets;
    // Document order, bottom layer first.
    std::vector<TmxLayer> layers;

    // Tileset owning a gid (flip flags are ignored), or nullptr for gid 0.
    const TmxTileset* FindTileset(std::uint32_t gid) const;
    // The extra data of the tile behind a gid, or nullptr if the tile has none.
    const TmxTile* FindTile(std::uint32_t gid) const;
    // Object by id in any object layer, or nullptr (ids <= 0 never match).
    const TmxObject* FindObject(int id) const;
    // First layer of that kind and name, or nullptr.
    const TmxTileLayer* FindTileLayer(std::string_view name) const;
    const TmxObjectGroup* FindObjectGroup(std::string_view name) const;
    const TmxImageLayer* FindImageLayer(std::string_view name) const;
};

} // namespace nr
