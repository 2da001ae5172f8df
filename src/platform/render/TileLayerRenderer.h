#pragma once
// Draws a grid of tiles at its object's transform. The grid's bottom-left corner is at the local
// origin; rows are stored from the top (as Tiled writes them), so row 0 is the top row, at local y
// (height - 1) * cell height. Each cell holds a gid: 0 is empty, the low 28 bits pick a tile of the
// tileset whose range holds them, the high bits are Tiled's flip flags (horizontal, vertical,
// diagonal). A tile larger than a cell stands on the cell's bottom-left corner, as in Tiled.
// Only the cells in the camera's view are drawn.
#include <cstdint>
#include <vector>

#include "platform/render/Renderable.h"
#include "platform/render/TileSet.h"

namespace nr {

class TileLayerRenderer : public Renderable {
  NR_COMPONENT(TileLayerRenderer, Renderable)

 public:
  static void Reflect(TypeBuilder<TileLayerRenderer>& b) {
    b.Field("width", &TileLayerRenderer::width)
        .Field("height", &TileLayerRenderer::height)
        .Field("tiles", &TileLayerRenderer::tiles, false)
        .Field("tilesets", &TileLayerRenderer::tilesets)
        .Field("tileWidthUnits", &TileLayerRenderer::tileWidthUnits)
        .Field("tileHeightUnits", &TileLayerRenderer::tileHeightUnits)
        .Field("unitsPerPixel", &TileLayerRenderer::unitsPerPixel)
        .Field("color", &TileLayerRenderer::color);
  }

  static constexpr uint32_t kFlipHorizontal = 0x80000000u;
  static constexpr uint32_t kFlipVertical = 0x40000000u;
  static constexpr uint32_t kFlipDiagonal = 0x20000000u;
  static constexpr uint32_t kGidMask = 0x0FFFFFFFu;

  int width = 0;                   // cells
  int height = 0;
  std::vector<uint32_t> tiles;     // width * height gids, row by row from the top
  std::vector<TileSet> tilesets;   // any order
  float tileWidthUnits = 0;        // cell size in world units; 0: the first tileset's tile size / 100
  float tileHeightUnits = 0;
  // Size of a tile's pixel in world units; 0: the cell size over the first tileset's tile size.
  // Set it when tilesets of several tile sizes (collections of single images) share a layer.
  float unitsPerPixel = 0;
  Color color{1, 1, 1, 1};

  // Replaces the grid; missing cells are empty, extra ones dropped.
  void SetTiles(int columns, int rows, std::vector<uint32_t> gids);
  uint32_t GetTile(int column, int row) const;  // 0 outside the grid
  void SetTile(int column, int row, uint32_t gid);  // ignored outside the grid
  Vec2 cellSize() const;

  void Draw(DrawList& out) const override;
  bool WorldBounds(Rect& out) const override;

 private:
  const TileSet* TileSetFor(uint32_t gid) const;
  float UnitsPerPixel(float cell, bool horizontal) const;
};

}  // namespace nr
