#pragma once

#include "platform/tiled/TmxXmlFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nr {

// Decodes the <data> element of a tile layer: CSV, uncompressed base64 (little-endian 32-bit
// gids) or the old one-<tile>-per-cell XML form. Compressed data is refused. The result has
// exactly `cellCount` gids, else the file's error is thrown.
class TmxTileDataDecoder {
public:
    static std::vector<std::uint32_t> Decode(const TmxXmlFile& file, pugi::xml_node data,
                                             std::size_t cellCount);

private:
    static std::vector<std::uint32_t> DecodeCsv(const TmxXmlFile& file, pugi::xml_node data,
                                                std::size_t cellCount);
    static std::vector<std::uint32_t> DecodeBase64(const TmxXmlFile& file, pugi::xml_node data,
                                                   std::size_t cellCount);
    static std::vector<std::uint32_t> DecodeXml(const TmxXmlFile& file, pugi::xml_node data,
                                                std::size_t cellCount);
};

} // namespace nr
