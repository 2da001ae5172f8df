#pragma once

#include <filesystem>

namespace nr {

// An <image> reference. The image file itself is not read here.
struct TmxImage {
    // Resolved against the folder of the file that names it (.tmx or .tsx); empty if none.
    std::filesystem::path source;
    // Size in pixels as recorded by Tiled; 0 when the file does not say.
    int width = 0;
    int height = 0;

    bool Empty() const { return source.empty(); }
};

} // namespace nr
