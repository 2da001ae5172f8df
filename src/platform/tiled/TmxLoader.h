#pragma once

#include "platform/tiled/TmxMap.h"
#include "platform/tiled/TmxXmlFile.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace nr {

// Builds a TmxMap from a .tmx document. Only orthogonal maps are accepted; infinite maps are
// cut to the rectangle of the tiles in use. Every problem is reported as a ContentError naming
// the file (and line) at fault.
class TmxLoader {
public:
    // Largest map side, and most cells in one tile layer.
    static constexpr int kMaxMapSide = 1 << 16;
    static constexpr std::size_t kMaxLayerCells = std::size_t{1} << 24;
    static constexpr int kMaxGroupDepth = 32;

    static TmxMap Load(const std::filesystem::path& file);
    static TmxMap Parse(std::string_view xml, const std::filesystem::path& file);

private:
    explicit TmxLoader(const TmxXmlFile& file) : file_(file) {}

    TmxMap Read();
    void ReadTilesets(pugi::xml_node root);
    // Appends the layers under `parent`; `group` holds the combined offset, opacity,
    // visibility and parallax of the enclosing groups.
    void ReadLayers(pugi::xml_node parent, const TmxLayerInfo& group, int depth);
    void ReadLayerInfo(pugi::xml_node node, const TmxLayerInfo& group, TmxLayerInfo& info) const;
    TmxTileLayer ReadTileLayer(pugi::xml_node node, const TmxLayerInfo& group);
    void CheckCellCount(pugi::xml_node node, int width, int height) const;
    void CheckGids(pugi::xml_node node, const std::vector<std::uint32_t>& gids, int width,
                   const std::string& where) const;
    // Infinite maps: the chunks of each tile layer are kept until every layer is read, then
    // placed into one rectangle that covers them all.
    void ReadChunks(pugi::xml_node node, pugi::xml_node data);
    void PlaceChunks(pugi::xml_node root);
    TmxObjectGroup ReadObjectGroup(pugi::xml_node node, const TmxLayerInfo& group);
    TmxImageLayer ReadImageLayer(pugi::xml_node node, const TmxLayerInfo& group) const;
    TmxObject ReadObject(pugi::xml_node node);
    // The object of a .tx template (read once per map), its gid renumbered into the map's.
    TmxObject ReadTemplate(pugi::xml_node node, std::string_view source);
    void CheckGid(pugi::xml_node node, std::uint32_t gid, std::string_view where) const;

    struct Chunk {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint32_t> gids;
    };
    struct PendingLayer {
        std::size_t index = 0;  // in map_.layers
        std::vector<Chunk> chunks;
    };

    const TmxXmlFile& file_;
    TmxMap map_;
    bool infinite_ = false;
    std::vector<PendingLayer> pendingChunks_;
    std::unordered_set<int> objectIds_;
    std::unordered_map<std::string, TmxObject> templates_;
};

} // namespace nr
