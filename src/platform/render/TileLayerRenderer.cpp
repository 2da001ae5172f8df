#include "platform/render/TileLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Texture.h"

namespace nr {

namespace {
// Clamped conversion of a cell coordinate, safe for any float (NaN included).
int CellIndex(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}
}  // namespace

void TileLayerRenderer::SetTiles(int columns, int rows, std::vector<uint32_t> gids) {
  width = std::max(columns, 0);
  height = std::max(rows, 0);
  tiles = std::move(gids);
  tiles.resize(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

uint32_t TileLayerRenderer::GetTile(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height) return 0;
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
  return i < tiles.size() ? tiles[i] : 0;
}

void TileLayerRenderer::SetTile(int column, int row, uint32_t gid) {
  if (column < 0 || row < 0 || column >= width || row >= height) return;
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
  if (i >= tiles.size()) tiles.resize(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  tiles[i] = gid;
}

Vec2 TileLayerRenderer::cellSize() const {
  const TileSet* first = tilesets.empty() ? nullptr : &tilesets.front();
  const float w = tileWidthUnits > 0 ? tileWidthUnits : (first ? static_cast<float>(first->tileWidth) / 100.0f : 0.0f);
  const float h = tileHeightUnits > 0 ? tileHeightUnits : (first ? static_cast<float>(first->tileHeight) / 100.0f : 0.0f);
  return {w, h};
}

// World units per tileset pixel: the first tileset's tile fills one cell exactly.
float TileLayerRenderer::UnitsPerPixel(float cell, bool horizontal) const {
  if (unitsPerPixel > 0) return unitsPerPixel;
  const int ref = tilesets.empty() ? 0 : (horizontal ? tilesets.front().tileWidth : tilesets.front().tileHeight);
  return ref > 0 ? cell / static_cast<float>(ref) : 0.01f;
}

const TileSet* TileLayerRenderer::TileSetFor(uint32_t gid) const {
  const TileSet* best = nullptr;
  for (const TileSet& ts : tilesets)
    if (ts.firstGid <= gid && (!best || ts.firstGid > best->firstGid)) best = &ts;
  return best && best->Owns(gid) ? best : nullptr;
}

void TileLayerRenderer::Draw(DrawList& out) const {
  const Vec2 cell = cellSize();
  if (!(cell.x > 0) || !(cell.y > 0) || width <= 0 || height <= 0 || tilesets.empty()) return;
  const Affine2& m = transform().localToWorld();
  const float upx = UnitsPerPixel(cell.x, true), upy = UnitsPerPixel(cell.y, false);

  // The cells under the view, widened by how far the largest tile reaches beyond its cell.
  float overW = 0, overH = 0;
  for (const TileSet& ts : tilesets) {
    overW = std::max(overW, static_cast<float>(ts.tileWidth) * upx - cell.x);
    overH = std::max(overH, static_cast<float>(ts.tileHeight) * upy - cell.y);
  }
  const Affine2 inv = m.Inverse();
  const Rect& v = out.view();
  float lx0 = 1e30f, ly0 = 1e30f, lx1 = -1e30f, ly1 = -1e30f;
  for (Vec2 c : {Vec2{v.x, v.y}, Vec2{v.x + v.w, v.y}, Vec2{v.x, v.y + v.h}, Vec2{v.x + v.w, v.y + v.h}}) {
    const Vec2 l = inv.Apply(c);
    lx0 = std::min(lx0, l.x);
    lx1 = std::max(lx1, l.x);
    ly0 = std::min(ly0, l.y);
    ly1 = std::max(ly1, l.y);
  }
  const int c0 = std::max(0, CellIndex(std::floor((lx0 - overW) / cell.x)));
  const int c1 = std::min(width - 1, CellIndex(std::ceil(lx1 / cell.x)));
  const int j0 = std::max(0, CellIndex(std::floor((ly0 - overH) / cell.y)));  // cells counted from the bottom
  const int j1 = std::min(height - 1, CellIndex(std::ceil(ly1 / cell.y)));

  for (int j = j0; j <= j1; ++j) {
    const int row = height - 1 - j;
    for (int col = c0; col <= c1; ++col) {
      const uint32_t raw = GetTile(col, row);
      const uint32_t gid = raw & kGidMask;
      if (gid == 0) continue;
      const TileSet* ts = TileSetFor(gid);
      PixelRect r;
      if (!ts || !ts->TileRect(gid - ts->firstGid, r)) continue;

      const float x0 = static_cast<float>(col) * cell.x, y0 = static_cast<float>(j) * cell.y;
      const float x1 = x0 + static_cast<float>(ts->tileWidth) * upx, y1 = y0 + static_cast<float>(ts->tileHeight) * upy;
      const Vec2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
      const Texture* tex = ts->image->texture;
      if (!tex) {
        out.AddColorQuad(p, color);
        continue;
      }
      // Half a texel inside the tile's edges, so that filtering never picks up the neighbouring tile.
      const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
      const float u0 = (static_cast<float>(ts->image->rect.x + r.x) + 0.5f) / tw;
      const float v0 = (static_cast<float>(ts->image->rect.y + r.y) + 0.5f) / th;
      const float u1 = (static_cast<float>(ts->image->rect.x + r.x + r.w) - 0.5f) / tw;
      const float v1 = (static_cast<float>(ts->image->rect.y + r.y + r.h) - 0.5f) / th;
      // Display corners (x right, y down) in the quad's order; Tiled applies the diagonal flip
      // first, then horizontal, then vertical, so undo them in reverse to find the texel.
      static constexpr float kCorner[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      Vec2 uv[4];
      for (int k = 0; k < 4; ++k) {
        float x = kCorner[k][0], y = kCorner[k][1];
        if (raw & kFlipVertical) y = 1 - y;
        if (raw & kFlipHorizontal) x = 1 - x;
        if (raw & kFlipDiagonal) std::swap(x, y);
        uv[k] = {u0 + x * (u1 - u0), v0 + y * (v1 - v0)};
      }
      out.AddQuad(tex, p, uv, color);
    }
  }
}

bool TileLayerRenderer::WorldBounds(Rect& out) const {
  const Vec2 cell = cellSize();
  if (!(cell.x > 0) || !(cell.y > 0)) return false;
  const Affine2& m = transform().localToWorld();
  const float w = static_cast<float>(width) * cell.x, h = static_cast<float>(height) * cell.y;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}) {
    const Vec2 p = m.Apply(c);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // Tiles taller or wider than a cell reach past the grid; let the layer's own culling handle them.
  const float upx = UnitsPerPixel(cell.x, true), upy = UnitsPerPixel(cell.y, false);
  float over = 0;
  for (const TileSet& ts : tilesets)
    over = std::max({over, static_cast<float>(ts.tileWidth) * upx - cell.x, static_cast<float>(ts.tileHeight) * upy - cell.y});
  out = Rect{minX - over, minY - over, maxX - minX + 2 * over, maxY - minY + 2 * over};
  return true;
}

}  // namespace nr
