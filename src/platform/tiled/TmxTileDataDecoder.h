#pragma once

#include "platform/tiled/TmxXmlFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nr {

// Decodes the <data> element of a tile layer, or one <chunk> of it in an infinite map: CSV,
// Base64 (little-endian 32-bit gids), uncompressed or packed with zlib, gzip or zstd, or the old
// one-<tile>-per-cell XML form. The result has exactly `cellCount` gids, else the file's error
// is thrown.
class TmxTileDataDecoder {
public:
    static std::vector<std::uint32_t> Decode(const TmxXmlFile& file, pugi::xml_node data,
                                             std::size_t cellCount);
    // One <chunk> of `data` (whose attributes give the encoding).
    static std::vector<std::uint32_t> DecodeChunk(const TmxXmlFile& file, pugi::xml_node data, pugi::xml_node chunk,
                                                  std::size_t cellCount);

private:
    // `node` holds the cells (the <data> itself or a chunk); `data` the encoding attributes.
    static std::vector<std::uint32_t> DecodeNode(const TmxXmlFile& file, pugi::xml_node data, pugi::xml_node node,
                                                 std::size_t cellCount);
    static std::vector<std::uint32_t> DecodeCsv(const TmxXmlFile& file, pugi::xml_node data,
                                                std::size_t cellCount);
    static std::vector<std::uint32_t> DecodeBase64(const TmxXmlFile& file, pugi::xml_node data,
                                                   std::string_view compression, std::size_t cellCount);
    static std::vector<std::uint32_t> DecodeXml(const TmxXmlFile& file, pugi::xml_node data,
                                                std::size_t cellCount);
};

} // namespace nr
