#pragma once

#include "platform/tiled/TmxMap.h"
#include "platform/tiled/TmxXmlFile.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <unordered_set>

namespace nr {

// Builds a TmxMap from a .tmx document. Only orthogonal, finite maps are accepted; every
// problem is reported as a ContentError naming the file (and line) at fault.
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
    TmxTileLayer ReadTileLayer(pugi::xml_node node, const TmxLayerInfo& group) const;
    TmxObjectGroup ReadObjectGroup(pugi::xml_node node, const TmxLayerInfo& group);
    TmxImageLayer ReadImageLayer(pugi::xml_node node, const TmxLayerInfo& group) const;
    TmxObject ReadObject(pugi::xml_node node);
    std::vector<TmxVertex> ReadPoints(pugi::xml_node node) const;
    void CheckGid(pugi::xml_node node, std::uint32_t gid, std::string_view where) const;

    const TmxXmlFile& file_;
    TmxMap map_;
    std::unordered_set<int> objectIds_;
};

} // namespace nr
