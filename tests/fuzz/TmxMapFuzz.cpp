// libFuzzer target for the map loader and the collision outlines built from its layers.
// Any exception other than ContentError, any sanitizer report, and any mismatch between the
// outline area, the box area and the solid cell count is a failure. Build: see tests/fuzz/README.md.
#include "platform/core/ContentError.h"
#include "platform/tiled/TileBoxes.h"
#include "platform/tiled/TileOutline.h"
#include "platform/tiled/TmxMap.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // Placed beside the fixtures so that inputs can name the fixture tilesets.
        const nr::TmxMap map = nr::TmxMap::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                 NR_FUZZ_DATA_DIR "/fuzz.tmx");
        for (const nr::TmxLayer& layer : map.layers) {
            const auto* tiles = std::get_if<nr::TmxTileLayer>(&layer);
            if (!tiles) continue;
            const nr::TileGrid grid = nr::TileGrid::FromLayer(*tiles);
            long long outlineArea = 0;
            for (const nr::TileLoop& loop : nr::TileOutline::Trace(grid)) outlineArea += nr::TileOutline::SignedArea(loop);
            long long boxArea = 0;
            for (const nr::GridRect& r : nr::TileBoxes::Merge(grid)) boxArea += static_cast<long long>(r.width) * r.height;
            const auto solid = static_cast<long long>(grid.SolidCount());
            if (outlineArea != solid || boxArea != solid) std::abort();
        }
    } catch (const nr::ContentError& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos) std::abort();
    }
    return 0;
}
