/*
 * Turns an <image> element into a resolved path and a pixel size, where 0 stands for an absent
 * size.
 */
#include "platform/tiled/TmxImageReader.h"

namespace nr {

TmxImage TmxImageReader::Read(const TmxXmlFile& file, pugi::xml_node node) {
    constexpr int kMaxImageSize = 1 << 20;
    TmxImage image;
    const std::string_view source = file.StringOr(node, "source");
    // Embedded data is refused only when no source is named.
    if (source.empty() && node.child("data")) file.Fail(node, "images embedded in the map file are not supported");
    image.source = file.Resolve(source);
    image.width = file.IntOr(node, "width", 0, 0, kMaxImageSize);
    image.height = file.IntOr(node, "height", 0, 0, kMaxImageSize);
    return image;
}

} // namespace nr
