/*
 * Builds a TmxTileset from a <tileset> element of a map, opening the external file when `source`
 * names one. Read takes firstgid from the map and has ReadBody fill in the rest from whichever
 * file holds the body, so errors in the body are raised on that file. ReadBody works out the grid
 * from the image, collects the tiles through ReadTile, sorts them and then checks the animations.
 * The gid range comes last because it depends on the final tile ids.
 */
#include "platform/tiled/TmxTilesetReader.h"

#include "platform/tiled/TmxImageReader.h"
#include "platform/tiled/TmxObjectReader.h"
#include "platform/tiled/TmxPropertyReader.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace nr {

namespace {

constexpr int kMaxTilesetTileSize = 1 << 16;
// Local ids start at 0 and gids at 1, so with firstgid 1 this id lands exactly on kMaxGid.
constexpr int kMaxTileId = static_cast<int>(TmxTilesetReader::kMaxGid) - 1;

// Tiles in one row or column of a tileset image, as Tiled computes it.
int TilesAlong(int imageSize, int tileSize, int spacing, int margin) {
    // The margin is taken off both sides. A row of n tiles has n - 1 gaps, so adding one spacing
    // lets every tile count as tileSize + spacing: 67 pixels with 16-pixel tiles and spacing 1
    // give 68 / 17 = 4. The 64-bit type keeps the sums from overflowing.
    const long long usable = static_cast<long long>(imageSize) - 2LL * margin + spacing;
    if (usable <= 0) return 0;
    return static_cast<int>(usable / (static_cast<long long>(tileSize) + spacing));
}

} // namespace

TmxTileset TmxTilesetReader::Read(const TmxXmlFile& mapFile, pugi::xml_node node) {
    TmxTileset tileset;
    tileset.firstGid = static_cast<std::uint32_t>(mapFile.RequireInt(node, "firstgid", 1, static_cast<int>(kMaxGid)));
    const std::string_view source = mapFile.StringOr(node, "source");
    if (source.empty()) {
        ReadBody(mapFile, node, tileset);
    } else {
        tileset.source = mapFile.Resolve(source);
        std::error_code ec;
        // The error_code overload does not throw on a file system error, so an unreadable path is
        // reported as not found, with its place in the map.
        if (!std::filesystem::is_regular_file(tileset.source, ec)) {
            mapFile.Fail(node, "external tileset " + TmxXmlFile::Quote(source) + " not found (looked for " +
                                   TmxXmlFile::Quote(tileset.source.string()) + ")");
        }
        const TmxXmlFile tsx(tileset.source);
        ReadBody(tsx, tsx.Root("tileset"), tileset);
    }
    // With firstGid 101 and a span of 50 the last gid is 150. An empty tileset has no last tile,
    // so nothing is subtracted and firstGid itself is checked.
    const std::uint32_t lastGid = tileset.firstGid + tileset.GidSpan() - (tileset.GidSpan() > 0 ? 1u : 0u);
    if (lastGid > kMaxGid) {
        mapFile.Fail(node, "tileset " + TmxXmlFile::Quote(tileset.name) + " needs gids up to " +
                               std::to_string(lastGid) + ", beyond the largest gid " + std::to_string(kMaxGid));
    }
    return tileset;
}

void TmxTilesetReader::ReadBody(const TmxXmlFile& file, pugi::xml_node node, TmxTileset& tileset) {
    tileset.name = file.StringOr(node, "name");
    tileset.cls = file.StringOr(node, "class");
    tileset.tileWidth = file.RequireInt(node, "tilewidth", 1, kMaxTilesetTileSize);
    tileset.tileHeight = file.RequireInt(node, "tileheight", 1, kMaxTilesetTileSize);
    tileset.spacing = file.IntOr(node, "spacing", 0, 0, kMaxTilesetTileSize);
    if (file.StringOr(node, "tilerendersize", "tile") != "tile") {
        file.Fail(node, TmxXmlFile::Describe(node) + ": tiles are drawn at their own size; set 'Tile Render Size' to 'Tile Size'");
    }
    tileset.margin = file.IntOr(node, "margin", 0, 0, kMaxTilesetTileSize);
    if (const pugi::xml_node image = node.child("image")) tileset.image = TmxImageReader::Read(file, image);

    // Needs the image, tile size, spacing and margin, so those are read first. The results serve
    // as defaults for files that leave out `columns` or `tilecount`.
    const int columns = TilesAlong(tileset.image.width, tileset.tileWidth, tileset.spacing, tileset.margin);
    const int rows = TilesAlong(tileset.image.height, tileset.tileHeight, tileset.spacing, tileset.margin);
    tileset.columns = file.IntOr(node, "columns", columns, 0, kMaxTileId);
    if (node.attribute("tilecount")) {
        tileset.tileCount = file.RequireInt(node, "tilecount", 0, kMaxTileId);
    } else {
        // The product can exceed an int, so it is formed in 64 bits and capped before the cast.
        const long long count = static_cast<long long>(columns) * rows;
        tileset.tileCount = static_cast<int>(std::min<long long>(count, kMaxTileId));
    }
    tileset.properties = TmxPropertyReader::Read(file, node);

    for (pugi::xml_node tile : node.children("tile")) tileset.tiles.push_back(ReadTile(file, tile));
    // Sets up the id order that GidSpan and FindTile depend on, and puts equal ids side by side
    // for the duplicate search below.
    std::stable_sort(tileset.tiles.begin(), tileset.tiles.end(),
                     [](const TmxTile& a, const TmxTile& b) { return a.id < b.id; });
    const auto duplicate = std::adjacent_find(tileset.tiles.begin(), tileset.tiles.end(),
                                              [](const TmxTile& a, const TmxTile& b) { return a.id == b.id; });
    if (duplicate != tileset.tiles.end()) {
        file.Fail(node, TmxXmlFile::Describe(node) + ": tile id " + std::to_string(duplicate->id) +
                            " appears more than once");
    }
    // Has to follow the sort, as GidSpan reads the last tile's id, and has to wait for all tiles,
    // as a frame may show one that comes later in the file. With a span of 10, frames may show
    // tiles 0 to 9.
    for (const TmxTile& tile : tileset.tiles) {
        for (const TmxFrame& frame : tile.animation) {
            if (static_cast<std::uint32_t>(frame.tileId) >= tileset.GidSpan()) {
                file.Fail(node, TmxXmlFile::Describe(node) + ": the animation of tile " + std::to_string(tile.id) +
                                    " shows tile " + std::to_string(frame.tileId) + ", which the tileset does not have");
            }
        }
    }
}

TmxTile TmxTilesetReader::ReadTile(const TmxXmlFile& file, pugi::xml_node node) {
    TmxTile tile;
    tile.id = file.RequireInt(node, "id", 0, kMaxTileId);
    // Tiled 1.9 renamed the tile's `type` to `class`.
    tile.cls = file.StringOr(node, "class", file.StringOr(node, "type"));
    tile.properties = TmxPropertyReader::Read(file, node);
    if (const pugi::xml_node image = node.child("image")) tile.image = TmxImageReader::Read(file, image);
    // Tiled 1.9 can cut a collection tile out of a larger image; tiles are drawn whole here.
    const int x = file.IntOr(node, "x", 0, 0, kMaxTileId), y = file.IntOr(node, "y", 0, 0, kMaxTileId);
    // Width and height default to the image's own size, so a tile that gives no rectangle passes
    // the check below. For a 64x32 image, width="32" fails.
    const int w = file.IntOr(node, "width", tile.image.width, 0, kMaxTileId);
    const int h = file.IntOr(node, "height", tile.image.height, 0, kMaxTileId);
    if (!tile.image.Empty() && (x != 0 || y != 0 || w != tile.image.width || h != tile.image.height)) {
        file.Fail(node, TmxXmlFile::Describe(node) + ": tile " + std::to_string(tile.id) +
                            " shows part of its image, which is not supported (use the whole image)");
    }
    if (const pugi::xml_node group = node.child("objectgroup")) {
        for (pugi::xml_node shape : group.children("object")) {
            // Starts from a fresh object for each shape, so attributes the node lacks take
            // TmxObject's defaults and nothing carries over from the previous shape.
            TmxObject object;
            TmxObjectReader::Apply(file, shape, object);
            tile.shapes.push_back(std::move(object));
        }
    }
    if (const pugi::xml_node animation = node.child("animation")) {
        for (pugi::xml_node frame : animation.children("frame")) {
            TmxFrame f;
            // Only the range is checked here; whether the tileset has that tile is decided in
            // ReadBody once the tiles are complete.
            f.tileId = file.RequireInt(frame, "tileid", 0, kMaxTileId);
            // A frame may last from 0 ms up to one hour, 3600000 ms.
            f.durationMs = file.RequireInt(frame, "duration", 0, 3600 * 1000);
            tile.animation.push_back(f);
        }
    }
    return tile;
}

} // namespace nr
