#pragma once

#include "platform/tiled/TmxColor.h"
#include "platform/tiled/TmxProperties.h"

#include <string>

namespace nr {

// What every kind of layer has. When layers come out of groups, offset, opacity, visibility,
// tint and parallax already include those of the enclosing groups.
struct TmxLayerInfo {
    int id = 0;
    std::string name;
    std::string cls;
    double opacity = 1.0;
    bool visible = true;
    // Pixels, y down.
    double offsetX = 0.0;
    double offsetY = 0.0;
    double parallaxX = 1.0;
    double parallaxY = 1.0;
    // Tiled's tint colour, multiplied into the layer's pictures; white leaves them as drawn.
    TmxColor tint{255, 255, 255, 255};
    TmxProperties properties;
};

} // namespace nr
