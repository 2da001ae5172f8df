#pragma once
// A tileset as a tile layer uses it: an image cut into a grid of equal tiles, numbered from
// firstGid left to right, top to bottom, with `margin` pixels around the grid and `spacing`
// between tiles (Tiled's conventions). In content it is an object:
//   {"image": "tiles/bamboo", "firstGid": 1, "tileWidth": 100, "tileHeight": 100,
//    "columns": 8, "tileCount": 64, "margin": 0, "spacing": 0}
// where columns and tileCount may be left out (0) to follow from the image size.
#include <cstdint>

#include "platform/core/Reflection.h"
#include "platform/render/Sprite.h"

namespace nr {

struct TileSet {
  Sprite* image = nullptr;  // the whole tileset image
  uint32_t firstGid = 1;
  int tileWidth = 0;        // pixels
  int tileHeight = 0;
  int columns = 0;
  int tileCount = 0;
  int margin = 0;
  int spacing = 0;

  int Columns() const;    // given, or as many as fit the image
  int TileCount() const;  // given, or columns * rows that fit the image
  bool Owns(uint32_t gid) const { return gid >= firstGid && gid - firstGid < static_cast<uint32_t>(TileCount()); }
  // Pixel rectangle of a tile (0-based local id) within the image; false when it lies outside.
  bool TileRect(uint32_t localId, PixelRect& out) const;
};

template <>
struct FieldCodec<TileSet> {
  static Json Write(const TileSet& t);
  static void Read(const Json& j, TileSet& t, FieldReadContext& ctx);
  static void Copy(const TileSet& s, TileSet& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
