/*
 * Adds circle, edge and polygon colliders to a layer's object for the shapes carried by the tiles
 * in its cells. Outline traces a shape as points in tile pixels, rotates them and then flips them
 * with the cell. Add walks the cells, moves those points to the cell's place in the grid, turns y
 * up and scales to world units. Nothing is remembered between calls, so a second Add on the same
 * object adds the same colliders again.
 */
#include "platform/levels/TileShapeColliders.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxMap.h"

namespace nr {

namespace {

// An ellipse becomes a polygon with this many corners, one each 360 / 16 = 22.5 degrees.
constexpr int kEllipsePoints = 16;
constexpr double kPi = 3.14159265358979323846;

// Tile size in pixels: the tileset's, or a collection tile's own image.
Vec2 TileSizeOf(const TmxTileset& tileset, const TmxTile& tile) {
  // Both sides must be known; with either one missing the tileset's size is used for both.
  if (!tile.image.Empty() && tile.image.width > 0 && tile.image.height > 0)
    return {static_cast<float>(tile.image.width), static_cast<float>(tile.image.height)};
  return {static_cast<float>(tileset.tileWidth), static_cast<float>(tileset.tileHeight)};
}

}  // namespace

std::vector<Vec2> TileShapeColliders::Outline(const TmxObject& shape, float tileWidth, float tileHeight,
                                              uint32_t flags) {
  std::vector<Vec2> local;  // relative to the shape's (x, y), before rotation
  const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  switch (shape.kind) {
    case TmxObjectKind::Rect:
    case TmxObjectKind::Tile:
      local = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      break;
    case TmxObjectKind::Ellipse:
      for (int i = 0; i < kEllipsePoints; ++i) {
        const double a = 2 * kPi * i / kEllipsePoints;
        local.push_back({static_cast<float>(w * 0.5 * (1 + std::cos(a))), static_cast<float>(h * 0.5 * (1 + std::sin(a)))});
      }
      break;
    case TmxObjectKind::Polygon:
    case TmxObjectKind::Polyline:
      for (const TmxVertex& v : shape.points) local.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
      break;
    default:
      return {};
  }
  // Rotation turns the shape clockwise (y down) around (x, y).
  const double r = shape.rotation * kPi / 180.0;
  const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
  std::vector<Vec2> out;
  out.reserve(local.size());
  for (Vec2 p : local) {
    // At 90 degrees c is 0 and s is 1, so a corner at (w, 0) lands on (x, y + w): the top side now
    // points down.
    Vec2 q{static_cast<float>(shape.x) + p.x * c - p.y * s, static_cast<float>(shape.y) + p.x * s + p.y * c};
    // Tiled applies the diagonal flip (swap of x and y) first, then the horizontal and vertical ones.
    if (TileGid::FlippedDiagonally(flags)) q = {q.y * tileWidth / tileHeight, q.x * tileHeight / tileWidth};
    // Flips mirror the rotated point within the tile, so rotation has to come first: in a tile 16
    // wide, x = 3 becomes 13.
    if (TileGid::FlippedHorizontally(flags)) q.x = tileWidth - q.x;
    if (TileGid::FlippedVertically(flags)) q.y = tileHeight - q.y;
    out.push_back(q);
  }
  return out;
}

size_t TileShapeColliders::Add(GameObject& layerObject, const TmxMap& map, const TmxTileLayer& layer,
                               float pixelsPerUnit, float friction) {
  // Tiled counts rows from the top but the object's origin is at the bottom, so toLocal measures
  // up from this height.
  const float gridHeight = static_cast<float>(layer.height) * static_cast<float>(map.tileHeight);
  size_t added = 0;
  for (int row = 0; row < layer.height; ++row) {
    for (int column = 0; column < layer.width; ++column) {
      const uint32_t raw = layer.At(column, row);
      if (TileGid::Id(raw) == 0) continue;
      const TmxTile* tile = map.FindTile(raw);
      if (!tile || tile->shapes.empty()) continue;
      const Vec2 size = TileSizeOf(*map.FindTileset(raw), *tile);
      // A tile larger than a cell stands on the cell's bottom-left corner.
      const float left = static_cast<float>(column * map.tileWidth);
      // With 16 pixel cells, a tile 32 high in row 0 gets top = 16 - 32 = -16 and reaches one cell
      // above the grid.
      const float top = static_cast<float>((row + 1) * map.tileHeight) - size.y;
      const auto toLocal = [&](Vec2 p) {
        return Vec2{(left + p.x) / pixelsPerUnit, (gridHeight - (top + p.y)) / pixelsPerUnit};
      };
      for (const TmxObject& shape : tile->shapes) {
        const bool round = shape.kind == TmxObjectKind::Ellipse && shape.width == shape.height && shape.width > 0;
        if (round) {
          TmxObject square = shape;
          square.kind = TmxObjectKind::Rect;
          // The circle's bounding square goes through the same rotation and flips. Corners 0 and 2
          // are opposite each other in any of these, so their midpoint is the circle's centre.
          const std::vector<Vec2> box = Outline(square, size.x, size.y, TileGid::Flags(raw));
          Vec2 centre = toLocal({(box[0].x + box[2].x) * 0.5f, (box[0].y + box[2].y) * 0.5f});
          auto* circle = layerObject.AddComponent<CircleCollider2D>();
          circle->SetOffset(centre);
          circle->SetRadius(static_cast<float>(shape.width) * 0.5f / pixelsPerUnit);
          circle->SetFriction(friction);
          ++added;
          continue;
        }
        std::vector<Vec2> points = Outline(shape, size.x, size.y, TileGid::Flags(raw));
        // Points and texts give an empty outline and are passed over here without being counted.
        if (points.size() < 2) continue;
        for (Vec2& p : points) p = toLocal(p);
        if (shape.kind == TmxObjectKind::Polyline) {
          auto* edge = layerObject.AddComponent<EdgeCollider2D>();
          edge->SetPoints(std::move(points));
          edge->SetFriction(friction);
        } else {
          auto* polygon = layerObject.AddComponent<PolygonCollider2D>();
          polygon->SetPoints(std::move(points));
          polygon->SetFriction(friction);
        }
        ++added;
      }
    }
  }
  return added;
}

}  // namespace nr
