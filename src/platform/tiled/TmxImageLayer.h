#pragma once

#include "platform/tiled/TmxImage.h"
#include "platform/tiled/TmxLayerInfo.h"

namespace nr {

struct TmxImageLayer : TmxLayerInfo {
    // May be empty: Tiled allows an image layer without an image.
    TmxImage image;
    bool repeatX = false;
    bool repeatY = false;
};

} // namespace nr
