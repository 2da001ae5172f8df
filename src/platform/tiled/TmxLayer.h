#pragma once

#include "platform/tiled/TmxImageLayer.h"
#include "platform/tiled/TmxObjectGroup.h"
#include "platform/tiled/TmxTileLayer.h"

#include <variant>

namespace nr {

// One layer of a map; group layers are flattened away by the loader.
using TmxLayer = std::variant<TmxTileLayer, TmxObjectGroup, TmxImageLayer>;

inline const TmxLayerInfo& LayerInfo(const TmxLayer& layer) {
    return std::visit([](const auto& l) -> const TmxLayerInfo& { return l; }, layer);
}

} // namespace nr
