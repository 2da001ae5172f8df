#pragma once

#include "platform/tiled/TmxImage.h"
#include "platform/tiled/TmxXmlFile.h"

namespace nr {

// Reads an <image> element (tileset, tile or image layer).
class TmxImageReader {
public:
    static TmxImage Read(const TmxXmlFile& file, pugi::xml_node node);
};

} // namespace nr
