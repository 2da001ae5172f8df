#pragma once
// Colliders from the shapes drawn on tiles in Tiled's collision editor. Each cell of a layer whose
// tile has shapes gets one collider per shape, flipped with the cell: rectangles, polygons and
// ellipses become polygon colliders (round ellipses circles), polylines edge chains. Points and
// texts are not solid.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace nr {

class GameObject;
class TmxMap;
struct TmxObject;
struct TmxTileLayer;

class TileShapeColliders {
 public:
  // `layerObject`'s origin is the layer grid's bottom-left corner. Returns the colliders added.
  static size_t Add(GameObject& layerObject, const TmxMap& map, const TmxTileLayer& layer, float pixelsPerUnit,
                    float friction);

  // A shape's outline in the tile's pixels (y down from its top-left corner) after the cell's flip
  // flags; empty for points and texts.
  static std::vector<Vec2> Outline(const TmxObject& shape, float tileWidth, float tileHeight, uint32_t flags);
};

}  // namespace nr
