#pragma once

#include "platform/tiled/TmxTileset.h"
#include "platform/tiled/TmxXmlFile.h"

namespace nr {

// Reads a <tileset> element of a map, loading the .tsx file it refers to if it is external.
class TmxTilesetReader {
public:
    // Gids use 28 bits; the top 4 are flip flags.
    static constexpr std::uint32_t kMaxGid = 0x0FFFFFFFu;

    static TmxTileset Read(const TmxXmlFile& mapFile, pugi::xml_node node);

private:
    // Everything but firstgid, from an embedded <tileset> or the root of a .tsx file.
    static void ReadBody(const TmxXmlFile& file, pugi::xml_node node, TmxTileset& tileset);
    static TmxTile ReadTile(const TmxXmlFile& file, pugi::xml_node node);
};

} // namespace nr
