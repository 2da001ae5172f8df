#pragma once

#include "platform/tiled/TmxLayerInfo.h"
#include "platform/tiled/TmxObject.h"

#include <vector>

namespace nr {

struct TmxObjectGroup : TmxLayerInfo {
    // In document order.
    std::vector<TmxObject> objects;
};

} // namespace nr
