/*
 * Reads a map in a fixed order: header, tilesets, layers, then chunk placement for infinite maps.
 * Tilesets come first because each gid in a layer or tile object is checked against them, and
 * templates are renumbered into them. Group layers are walked recursively, passing their combined
 * settings down, so the layer list comes out flat. In infinite maps the tile layers are first
 * stored without cells, and their chunks wait in pendingChunks_ until the area used by all of them
 * is known.
 */
#include "platform/tiled/TmxLoader.h"

#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxImageReader.h"
#include "platform/tiled/TmxObjectReader.h"
#include "platform/tiled/TmxPropertyReader.h"
#include "platform/tiled/TmxTileDataDecoder.h"
#include "platform/tiled/TmxTilesetReader.h"
#include "platform/tiled/TmxValueParser.h"

#include <algorithm>
#include <climits>
#include <string>
#include <system_error>

namespace nr {

namespace {

constexpr int kMaxTileSize = 1 << 16;

} // namespace

// The loader holds only a reference to the document, so the document is a local that outlives the
// Read call.
TmxMap TmxLoader::Load(const std::filesystem::path& file) {
    const TmxXmlFile xml(file);
    return TmxLoader(xml).Read();
}

TmxMap TmxLoader::Parse(std::string_view text, const std::filesystem::path& file) {
    const TmxXmlFile xml(file, text);
    return TmxLoader(xml).Read();
}

// Works once per loader, because the finished map is moved out at the end.
TmxMap TmxLoader::Read() {
    const pugi::xml_node root = file_.Root("map");
    map_.file = file_.Path();

    const std::string_view orientation = file_.RequireString(root, "orientation");
    if (orientation != "orthogonal") {
        file_.Fail(root, "unsupported orientation " + TmxXmlFile::Quote(orientation) +
                             " (only orthogonal maps are supported)");
    }
    infinite_ = file_.BoolOr(root, "infinite", false);
    map_.infinite = infinite_;
    // In an infinite map this declared size is only a fallback, replaced by PlaceChunks as soon as
    // one tile is found.
    map_.width = file_.RequireInt(root, "width", 1, kMaxMapSide);
    map_.height = file_.RequireInt(root, "height", 1, kMaxMapSide);
    map_.tileWidth = file_.RequireInt(root, "tilewidth", 1, kMaxTileSize);
    map_.tileHeight = file_.RequireInt(root, "tileheight", 1, kMaxTileSize);
    map_.cls = file_.StringOr(root, "class");
    map_.parallaxOriginX = file_.FloatOr(root, "parallaxoriginx", 0.0);
    map_.parallaxOriginY = file_.FloatOr(root, "parallaxoriginy", 0.0);
    map_.properties = TmxPropertyReader::Read(file_, root);

    ReadTilesets(root);
    // A default TmxLayerInfo is neutral: opacity and parallax 1, offset 0, visible, white tint.
    // Top-level layers therefore keep their own values.
    ReadLayers(root, TmxLayerInfo{}, 0);
    if (infinite_) PlaceChunks(root);
    // The move is needed because map_ is a member, which a plain return would copy with all its
    // cells.
    return std::move(map_);
}

// Leaves the tilesets sorted by firstGid without overlaps, which the binary search in
// TmxMap::FindTileset depends on.
void TmxLoader::ReadTilesets(pugi::xml_node root) {
    for (pugi::xml_node node : root.children("tileset")) {
        map_.tilesets.push_back(TmxTilesetReader::Read(file_, node));
    }
    auto& tilesets = map_.tilesets;
    std::stable_sort(tilesets.begin(), tilesets.end(),
                     [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    for (std::size_t i = 1; i < tilesets.size(); ++i) {
        const TmxTileset& a = tilesets[i - 1];
        const TmxTileset& b = tilesets[i];
        // After sorting, comparing neighbours is enough. A tileset with firstGid 1 and span 100
        // ends at gid 100, so the next may start at 101 but not at 100. The equality test refuses
        // a shared firstGid whatever the span is.
        if (a.firstGid == b.firstGid || a.firstGid + a.GidSpan() > b.firstGid) {
            file_.Fail(root, "tilesets " + TmxXmlFile::Quote(a.name) + " and " + TmxXmlFile::Quote(b.name) +
                                 " have overlapping gids (firstgid " + std::to_string(a.firstGid) + " and " +
                                 std::to_string(b.firstGid) + ")");
        }
    }
}

// Document order is kept, with the layers of a group inserted where the group stands. A group's
// own name, class and properties do not reach its children.
void TmxLoader::ReadLayers(pugi::xml_node parent, const TmxLayerInfo& group, int depth) {
    for (pugi::xml_node node : parent.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view kind = node.name();
        if (kind == "layer") {
            // ReadTileLayer runs before the layer is appended, and ReadChunks relies on this when
            // it takes the current layer count as the index.
            map_.layers.emplace_back(ReadTileLayer(node, group));
        } else if (kind == "objectgroup") {
            map_.layers.emplace_back(ReadObjectGroup(node, group));
        } else if (kind == "imagelayer") {
            map_.layers.emplace_back(ReadImageLayer(node, group));
        } else if (kind == "group") {
            // Bounds the recursion. Depth is 0 for the map's direct children, so 32 nested groups
            // are accepted and a 33rd fails.
            if (depth >= kMaxGroupDepth) file_.Fail(node, "group layers are nested too deeply");
            TmxLayerInfo combined;
            ReadLayerInfo(node, group, combined);
            ReadLayers(node, combined, depth + 1);
        }
        // Anything else (tilesets, editor settings, newer additions) is not a layer.
    }
}

void TmxLoader::ReadLayerInfo(pugi::xml_node node, const TmxLayerInfo& group, TmxLayerInfo& info) const {
    info.id = file_.IntOr(node, "id", 0, 0, INT_MAX);
    info.name = file_.StringOr(node, "name");
    info.cls = file_.StringOr(node, "class");
    info.opacity = group.opacity * file_.FloatOr(node, "opacity", 1.0);
    info.visible = group.visible && file_.BoolOr(node, "visible", true);
    info.offsetX = group.offsetX + file_.FloatOr(node, "offsetx", 0.0);
    info.offsetY = group.offsetY + file_.FloatOr(node, "offsety", 0.0);
    info.parallaxX = group.parallaxX * file_.FloatOr(node, "parallaxx", 1.0);
    info.parallaxY = group.parallaxY * file_.FloatOr(node, "parallaxy", 1.0);
    info.tint = group.tint;
    // Without a tintcolor the group's tint passes through unchanged.
    if (const std::string_view tint = file_.StringOr(node, "tintcolor"); !tint.empty()) {
        const auto own = TmxValueParser::Color(tint);
        if (!own) file_.Fail(node, TmxXmlFile::Describe(node) + ": bad tintcolor " + TmxXmlFile::Quote(tint));
        // Multiplies two channels as fractions of 255, rounding to nearest. 255 is neutral: 255
        // and 200 give (51000 + 127) / 255 = 200, while 128 and 128 give 64. The product is
        // computed as int, so it does not overflow eight bits.
        const auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
        info.tint = {mix(info.tint.r, own->r), mix(info.tint.g, own->g), mix(info.tint.b, own->b), mix(info.tint.a, own->a)};
    }
    info.properties = TmxPropertyReader::Read(file_, node);
}

TmxTileLayer TmxLoader::ReadTileLayer(pugi::xml_node node, const TmxLayerInfo& group) {
    TmxTileLayer layer;
    ReadLayerInfo(node, group, layer);
    const pugi::xml_node data = node.child("data");
    if (!data) file_.Fail(node, TmxXmlFile::Describe(node) + ": missing <data>");
    const std::string where = TmxXmlFile::Describe(node);
    // The layer goes back without size or gids; PlaceChunks fills them in once all layers are
    // read.
    if (infinite_) {
        ReadChunks(node, data);
        return layer;
    }
    layer.width = file_.RequireInt(node, "width", 1, kMaxMapSide);
    layer.height = file_.RequireInt(node, "height", 1, kMaxMapSide);
    // Must come before decoding, so that an oversized layer is refused before its cells are
    // unpacked.
    CheckCellCount(node, layer.width, layer.height);
    const std::size_t cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    layer.gids = TmxTileDataDecoder::Decode(file_, data, cells);
    CheckGids(data, layer.gids, layer.width, where);
    return layer;
}

// The sides are widened before multiplying, since two sides of 65536 would overflow int. Exactly
// 4096 x 4096 cells still passes.
void TmxLoader::CheckCellCount(pugi::xml_node node, int width, int height) const {
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (cells > kMaxLayerCells) {
        file_.Fail(node, TmxXmlFile::Describe(node) + ": " + std::to_string(width) + " x " + std::to_string(height) +
                             " tiles is larger than the supported " + std::to_string(kMaxLayerCells) + " cells");
    }
}

// Repeats the test of CheckGid in the loop so that the position text is built only for a bad cell.
// With width 10, index 23 is reported as column 3, row 2.
void TmxLoader::CheckGids(pugi::xml_node node, const std::vector<std::uint32_t>& gids, int width,
                          const std::string& where) const {
    for (std::size_t i = 0; i < gids.size(); ++i) {
        const std::uint32_t gid = gids[i];
        if (TileGid::Id(gid) == 0 || map_.FindTileset(gid)) continue;
        const std::size_t w = static_cast<std::size_t>(width);
        CheckGid(node, gid, where + " at column " + std::to_string(i % w) + ", row " + std::to_string(i / w));
    }
}

// Decodes and checks the chunks of one layer but does not place them, because the final rectangle
// depends on the other layers too.
void TmxLoader::ReadChunks(pugi::xml_node node, pugi::xml_node data) {
    PendingLayer pending;
    pending.index = map_.layers.size();  // the caller appends the layer next
    std::size_t total = 0;
    for (pugi::xml_node child : data.children()) {
        const bool text = child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
        // Skips comments and blank text between chunks. Other text is let through to the error
        // below, for instance cell data written directly inside <data>.
        if (child.type() != pugi::node_element && !(text && !TmxValueParser::Trim(child.value()).empty())) continue;
        if (text || std::string_view(child.name()) != "chunk") {
            file_.Fail(child, TmxXmlFile::Describe(node) + ": an infinite map's tile data must be <chunk> elements");
        }
        Chunk chunk;
        chunk.x = file_.RequireInt(child, "x", -kMaxMapSide, kMaxMapSide);
        chunk.y = file_.RequireInt(child, "y", -kMaxMapSide, kMaxMapSide);
        chunk.width = file_.RequireInt(child, "width", 1, kMaxMapSide);
        chunk.height = file_.RequireInt(child, "height", 1, kMaxMapSide);
        CheckCellCount(child, chunk.width, chunk.height);
        const std::size_t cells = static_cast<std::size_t>(chunk.width) * static_cast<std::size_t>(chunk.height);
        total += cells;
        // Chunks that are each small enough can still add up to too many cells. Sides of 65536 x
        // 65536 exceed the limit, so this call is certain to report the error.
        if (total > kMaxLayerCells) CheckCellCount(node, kMaxMapSide, kMaxMapSide);
        chunk.gids = TmxTileDataDecoder::DecodeChunk(file_, data, child, cells);
        CheckGids(child, chunk.gids, chunk.width,
                  TmxXmlFile::Describe(node) + " chunk at " + std::to_string(chunk.x) + ", " + std::to_string(chunk.y));
        pending.chunks.push_back(std::move(chunk));
    }
    // A layer without chunks is queued as well, so it still gets the common size and a grid of
    // zeros.
    pendingChunks_.push_back(std::move(pending));
}

// Runs in two passes: the first finds the bounds over all layers, the second copies the cells. One
// shared rectangle keeps the same index at the same map position in every tile layer.
void TmxLoader::PlaceChunks(pugi::xml_node root) {
    // The map becomes the rectangle of the tiles in use (chunks are padded with empty cells);
    // its top-left cell becomes the origin. A map with no tile keeps its declared size.
    long long left = 0, top = 0, right = map_.width, bottom = map_.height;
    bool any = false;
    for (const PendingLayer& pending : pendingChunks_) {
        for (const Chunk& c : pending.chunks) {
            for (std::size_t i = 0; i < c.gids.size(); ++i) {
                if (c.gids[i] == 0) continue;
                const long long x = c.x + static_cast<long long>(i % static_cast<std::size_t>(c.width));
                const long long y = c.y + static_cast<long long>(i / static_cast<std::size_t>(c.width));
                // The first tile replaces the declared size, which would otherwise stretch the
                // bounds to include tile (0, 0).
                if (!any) {
                    left = right = x;
                    top = bottom = y;
                    any = true;
                }
                // Right and bottom are exclusive. Tiles at (-3, 2) and (4, 5) give left -3, right
                // 5, top 2, bottom 6: an 8 x 4 map with origin (-3, 2).
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Tested on the wide values, before they are narrowed to int and multiplied into a cell count.
    if (right - left > kMaxMapSide || bottom - top > kMaxMapSide) {
        file_.Fail(root, "the tiles of this infinite map span more than " + std::to_string(kMaxMapSide) + " tiles");
    }
    map_.originX = static_cast<int>(left);
    map_.originY = static_cast<int>(top);
    map_.width = static_cast<int>(right - left);
    map_.height = static_cast<int>(bottom - top);
    CheckCellCount(root, map_.width, map_.height);
    const std::size_t width = static_cast<std::size_t>(map_.width);
    for (PendingLayer& pending : pendingChunks_) {
        auto& layer = std::get<TmxTileLayer>(map_.layers[pending.index]);
        layer.width = map_.width;
        layer.height = map_.height;
        layer.gids.assign(width * static_cast<std::size_t>(map_.height), 0);
        for (const Chunk& c : pending.chunks) {
            for (std::size_t i = 0; i < c.gids.size(); ++i) {
                if (c.gids[i] == 0) continue;  // so every cell in use lies inside the rectangle
                const long long x = c.x + static_cast<long long>(i % static_cast<std::size_t>(c.width)) - left;
                const long long y = c.y + static_cast<long long>(i / static_cast<std::size_t>(c.width)) - top;
                // Subtracting the origin makes the indices non-negative: with left -3, tile x -3
                // lands in column 0. Where chunks overlap, the later non-empty cell wins.
                layer.gids[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = c.gids[i];
            }
        }
    }
    pendingChunks_.clear();
}

TmxObjectGroup TmxLoader::ReadObjectGroup(pugi::xml_node node, const TmxLayerInfo& group) {
    TmxObjectGroup layer;
    ReadLayerInfo(node, group, layer);
    for (pugi::xml_node object : node.children("object")) layer.objects.push_back(ReadObject(object));
    return layer;
}

TmxImageLayer TmxLoader::ReadImageLayer(pugi::xml_node node, const TmxLayerInfo& group) const {
    TmxImageLayer layer;
    ReadLayerInfo(node, group, layer);
    layer.repeatX = file_.BoolOr(node, "repeatx", false);
    layer.repeatY = file_.BoolOr(node, "repeaty", false);
    if (const pugi::xml_node image = node.child("image")) layer.image = TmxImageReader::Read(file_, image);
    return layer;
}

// Starts from a copy of the template's object, if one is named, and applies the instance's own
// node on top.
TmxObject TmxLoader::ReadObject(pugi::xml_node node) {
    TmxObject object;
    if (const std::string_view source = file_.StringOr(node, "template"); !source.empty()) {
        object = ReadTemplate(node, source);
    }
    TmxObjectReader::Apply(file_, node, object);
    // The id set belongs to the loader, so ids must be unique across all object layers. Id 0 means
    // none was given and may repeat.
    if (object.id != 0 && !objectIds_.insert(object.id).second) {
        file_.Fail(node, "object id " + std::to_string(object.id) + " is used more than once");
    }
    if (object.kind == TmxObjectKind::Tile) CheckGid(node, object.gid, TmxXmlFile::Describe(node));
    return object;
}

// Results are cached by resolved path and returned by value, so changes made for one instance do
// not reach the next.
TmxObject TmxLoader::ReadTemplate(pugi::xml_node node, std::string_view source) {
    const std::filesystem::path path = file_.Resolve(source);
    const std::string key = path.string();
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    std::error_code ec;
    // Checked here so that a missing template is reported at the map object that names it; the
    // error_code overload does not throw.
    if (!std::filesystem::is_regular_file(path, ec)) {
        file_.Fail(node, TmxXmlFile::Describe(node) + ": object template " + TmxXmlFile::Quote(source) +
                             " not found (looked for " + TmxXmlFile::Quote(key) + ")");
    }
    const TmxXmlFile tx(path);
    const pugi::xml_node root = tx.Root("template");
    const pugi::xml_node body = root.child("object");
    if (!body) tx.Fail(root, "<template> without an <object>");
    TmxObject object;
    TmxObjectReader::Apply(tx, body, object);
    object.id = 0;  // an instance has its own id
    if (object.kind == TmxObjectKind::Tile) {
        // The template numbers its tile within its own tileset; find that tileset in the map.
        const pugi::xml_node ts = root.child("tileset");
        if (!ts) tx.Fail(body, "a tile object in a template needs its <tileset>");
        const std::uint32_t firstGid = static_cast<std::uint32_t>(tx.RequireInt(ts, "firstgid", 1, INT_MAX));
        const std::filesystem::path tsx = tx.Resolve(tx.RequireString(ts, "source"));
        // Paths are compared by their text, not by looking at the disk, so both files must resolve
        // to the same spelling.
        const auto owner = std::find_if(map_.tilesets.begin(), map_.tilesets.end(),
                                        [&](const TmxTileset& t) { return t.source == tsx; });
        if (owner == map_.tilesets.end()) {
            file_.Fail(node, TmxXmlFile::Describe(node) + ": the template's tileset " + TmxXmlFile::Quote(tsx.string()) +
                                 " is not in the map (add it to the map)");
        }
        const std::uint32_t id = TileGid::Id(object.gid);
        // Below firstGid the unsigned subtraction that follows would wrap to a huge number.
        if (id < firstGid) tx.Fail(body, "gid " + std::to_string(id) + " is below the tileset's firstgid");
        // Keeps the flip flags and moves the id from the template's numbering to the map's: with
        // firstgid 1 in the template and 101 in the map, gid 5 becomes 101 + 4 = 105.
        object.gid = TileGid::Flags(object.gid) | (owner->firstGid + (id - firstGid));
    }
    // Stored only after the gid is renumbered, so a cached object is ready for this map.
    templates_.emplace(key, object);
    return object;
}

// Gid 0 is an empty cell and passes.
void TmxLoader::CheckGid(pugi::xml_node node, std::uint32_t gid, std::string_view where) const {
    if (TileGid::Id(gid) == 0 || map_.FindTileset(gid)) return;
    file_.Fail(node, std::string(where) + ": gid " + std::to_string(TileGid::Id(gid)) +
                         " does not belong to any tileset");
}

} // namespace nr
