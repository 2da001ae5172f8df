/*
 * Hands loading to TmxLoader and answers lookups on the finished map. Gid lookups search the
 * sorted tilesets; names and object ids are found by scanning the layers in order. Results point
 * into the map's own vectors, so changing those can invalidate them.
 */
#include "platform/tiled/TmxMap.h"

#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxLoader.h"

#include <algorithm>

namespace nr {

namespace {

// Layers of another kind are skipped, so an image layer may share its name with a tile layer.
template <typename Layer>
const Layer* FindLayer(const std::vector<TmxLayer>& layers, std::string_view name) {
    for (const TmxLayer& layer : layers) {
        const auto* typed = std::get_if<Layer>(&layer);
        if (typed && typed->name == name) return typed;
    }
    return nullptr;
}

} // namespace

TmxMap TmxMap::Load(const std::filesystem::path& file) { return TmxLoader::Load(file); }

TmxMap TmxMap::Parse(std::string_view xml, const std::filesystem::path& file) {
    return TmxLoader::Parse(xml, file);
}

// With firstGids 1 and 101, id 50 stops at the second tileset and steps back to the first. OwnsGid
// then rejects ids past that tileset's end.
const TmxTileset* TmxMap::FindTileset(std::uint32_t gid) const {
    const std::uint32_t id = TileGid::Id(gid);
    if (id == 0) return nullptr;
    // Last tileset whose firstGid is <= id.
    auto it = std::upper_bound(tilesets.begin(), tilesets.end(), id,
                               [](std::uint32_t v, const TmxTileset& ts) { return v < ts.firstGid; });
    if (it == tilesets.begin()) return nullptr;
    --it;
    return it->OwnsGid(id) ? &*it : nullptr;
}

const TmxTile* TmxMap::FindTile(std::uint32_t gid) const {
    const TmxTileset* tileset = FindTileset(gid);
    if (!tileset) return nullptr;
    // Tiles are looked up by number within their tileset: gid 105 with firstGid 101 is tile 4.
    return tileset->FindTile(static_cast<int>(TileGid::Id(gid) - tileset->firstGid));
}

const TmxObject* TmxMap::FindObject(int id) const {
    if (id <= 0) return nullptr;
    for (const TmxLayer& layer : layers) {
        const auto* group = std::get_if<TmxObjectGroup>(&layer);
        if (!group) continue;
        for (const TmxObject& object : group->objects) {
            if (object.id == id) return &object;
        }
    }
    return nullptr;
}

const TmxTileLayer* TmxMap::FindTileLayer(std::string_view name) const {
    return FindLayer<TmxTileLayer>(layers, name);
}

const TmxObjectGroup* TmxMap::FindObjectGroup(std::string_view name) const {
    return FindLayer<TmxObjectGroup>(layers, name);
}

const TmxImageLayer* TmxMap::FindImageLayer(std::string_view name) const {
    return FindLayer<TmxImageLayer>(layers, name);
}

} // namespace nr
