#include "platform/tiled/TmxLoader.h"

#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxImageReader.h"
#include "platform/tiled/TmxPropertyReader.h"
#include "platform/tiled/TmxTileDataDecoder.h"
#include "platform/tiled/TmxTilesetReader.h"
#include "platform/tiled/TmxValueParser.h"

#include <algorithm>
#include <climits>
#include <string>

namespace nr {

namespace {

constexpr int kMaxTileSize = 1 << 16;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

TmxMap TmxLoader::Load(const std::filesystem::path& file) {
    const TmxXmlFile xml(file);
    return TmxLoader(xml).Read();
}

TmxMap TmxLoader::Parse(std::string_view text, const std::filesystem::path& file) {
    const TmxXmlFile xml(file, text);
    return TmxLoader(xml).Read();
}

TmxMap TmxLoader::Read() {
    const pugi::xml_node root = file_.Root("map");
    map_.file = file_.Path();

    const std::string_view orientation = file_.RequireString(root, "orientation");
    if (orientation != "orthogonal") {
        file_.Fail(root, "unsupported orientation " + TmxXmlFile::Quote(orientation) +
                             " (only orthogonal maps are supported)");
    }
    if (file_.BoolOr(root, "infinite", false)) {
        file_.Fail(root, "infinite maps are not supported; switch off 'Infinite' in the map properties");
    }
    map_.width = file_.RequireInt(root, "width", 1, kMaxMapSide);
    map_.height = file_.RequireInt(root, "height", 1, kMaxMapSide);
    map_.tileWidth = file_.RequireInt(root, "tilewidth", 1, kMaxTileSize);
    map_.tileHeight = file_.RequireInt(root, "tileheight", 1, kMaxTileSize);
    map_.cls = file_.StringOr(root, "class");
    map_.properties = TmxPropertyReader::Read(file_, root);

    ReadTilesets(root);
    ReadLayers(root, TmxLayerInfo{}, 0);
    return std::move(map_);
}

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
        if (a.firstGid == b.firstGid || a.firstGid + a.GidSpan() > b.firstGid) {
            file_.Fail(root, "tilesets " + TmxXmlFile::Quote(a.name) + " and " + TmxXmlFile::Quote(b.name) +
                                 " have overlapping gids (firstgid " + std::to_string(a.firstGid) + " and " +
                                 std::to_string(b.firstGid) + ")");
        }
    }
}

void TmxLoader::ReadLayers(pugi::xml_node parent, const TmxLayerInfo& group, int depth) {
    for (pugi::xml_node node : parent.children()) {
        if (node.type() != pugi::node_element) continue;
        const std::string_view kind = node.name();
        if (kind == "layer") {
            map_.layers.emplace_back(ReadTileLayer(node, group));
        } else if (kind == "objectgroup") {
            map_.layers.emplace_back(ReadObjectGroup(node, group));
        } else if (kind == "imagelayer") {
            map_.layers.emplace_back(ReadImageLayer(node, group));
        } else if (kind == "group") {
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
    info.properties = TmxPropertyReader::Read(file_, node);
}

TmxTileLayer TmxLoader::ReadTileLayer(pugi::xml_node node, const TmxLayerInfo& group) const {
    TmxTileLayer layer;
    ReadLayerInfo(node, group, layer);
    layer.width = file_.RequireInt(node, "width", 1, kMaxMapSide);
    layer.height = file_.RequireInt(node, "height", 1, kMaxMapSide);
    const std::size_t cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    if (cells > kMaxLayerCells) {
        file_.Fail(node, TmxXmlFile::Describe(node) + ": " + std::to_string(layer.width) + " x " +
                             std::to_string(layer.height) + " tiles is larger than the supported " +
                             std::to_string(kMaxLayerCells) + " cells");
    }
    const pugi::xml_node data = node.child("data");
    if (!data) file_.Fail(node, TmxXmlFile::Describe(node) + ": missing <data>");
    layer.gids = TmxTileDataDecoder::Decode(file_, data, cells);

    const std::string where = TmxXmlFile::Describe(node);
    for (std::size_t i = 0; i < layer.gids.size(); ++i) {
        const std::uint32_t gid = layer.gids[i];
        if (TileGid::Id(gid) == 0 || map_.FindTileset(gid)) continue;
        const std::size_t width = static_cast<std::size_t>(layer.width);
        CheckGid(data, gid, where + " at column " + std::to_string(i % width) + ", row " + std::to_string(i / width));
    }
    return layer;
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

TmxObject TmxLoader::ReadObject(pugi::xml_node node) {
    TmxObject object;
    if (node.attribute("template")) {
        file_.Fail(node, TmxXmlFile::Describe(node) + ": object templates are not supported (detach the template in Tiled)");
    }
    object.id = file_.IntOr(node, "id", 0, 0, INT_MAX);
    if (object.id != 0 && !objectIds_.insert(object.id).second) {
        file_.Fail(node, "object id " + std::to_string(object.id) + " is used more than once");
    }
    object.name = file_.StringOr(node, "name");
    // Tiled 1.9 renamed the object's `type` to `class`.
    object.cls = file_.StringOr(node, "class", file_.StringOr(node, "type"));
    object.x = file_.FloatOr(node, "x", 0.0);
    object.y = file_.FloatOr(node, "y", 0.0);
    object.width = file_.FloatOr(node, "width", 0.0);
    object.height = file_.FloatOr(node, "height", 0.0);
    object.rotation = file_.FloatOr(node, "rotation", 0.0);
    object.visible = file_.BoolOr(node, "visible", true);
    object.gid = file_.Uint32Or(node, "gid", 0);
    if (TileGid::Id(object.gid) != 0) {
        object.kind = TmxObjectKind::Tile;
        CheckGid(node, object.gid, TmxXmlFile::Describe(node));
    }
    if (node.child("ellipse")) {
        object.kind = TmxObjectKind::Ellipse;
    } else if (node.child("point")) {
        object.kind = TmxObjectKind::Point;
    } else if (const pugi::xml_node polygon = node.child("polygon")) {
        object.kind = TmxObjectKind::Polygon;
        object.points = ReadPoints(polygon);
    } else if (const pugi::xml_node polyline = node.child("polyline")) {
        object.kind = TmxObjectKind::Polyline;
        object.points = ReadPoints(polyline);
    } else if (const pugi::xml_node text = node.child("text")) {
        object.kind = TmxObjectKind::Text;
        object.text = text.text().get();
    }
    object.properties = TmxPropertyReader::Read(file_, node);
    return object;
}

std::vector<TmxVertex> TmxLoader::ReadPoints(pugi::xml_node node) const {
    const std::string_view text = file_.RequireString(node, "points");
    std::vector<TmxVertex> points;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i == text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        const std::string_view pair = text.substr(i, end - i);
        const std::size_t comma = pair.find(',');
        const auto x = comma == std::string_view::npos ? std::nullopt : TmxValueParser::Float(pair.substr(0, comma));
        const auto y = comma == std::string_view::npos ? std::nullopt : TmxValueParser::Float(pair.substr(comma + 1));
        if (!x || !y) {
            file_.Fail(node, TmxXmlFile::Describe(node) + ": bad point " + TmxXmlFile::Quote(pair) +
                                 " (expected x,y)");
        }
        points.push_back({*x, *y});
        i = end;
    }
    if (points.empty()) file_.Fail(node, TmxXmlFile::Describe(node) + ": no points");
    return points;
}

void TmxLoader::CheckGid(pugi::xml_node node, std::uint32_t gid, std::string_view where) const {
    if (TileGid::Id(gid) == 0 || map_.FindTileset(gid)) return;
    file_.Fail(node, std::string(where) + ": gid " + std::to_string(TileGid::Id(gid)) +
                         " does not belong to any tileset");
}

} // namespace nr
