#include "platform/render/TileSet.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace nr {

namespace {
int Fit(int imagePixels, int margin, int tile, int spacing) {
  if (tile <= 0) return 0;
  return std::max(0, (imagePixels - 2 * margin + spacing) / (tile + spacing));
}
}  // namespace

int TileSet::Columns() const {
  if (columns > 0) return columns;
  return image ? Fit(image->rect.w, margin, tileWidth, spacing) : 0;
}

int TileSet::TileCount() const {
  if (tileCount > 0) return tileCount;
  return image ? Columns() * Fit(image->rect.h, margin, tileHeight, spacing) : 0;
}

bool TileSet::TileRect(uint32_t localId, PixelRect& out) const {
  if (!image || tileWidth <= 0 || tileHeight <= 0) return false;
  const int64_t cols = std::max(Columns(), 1);
  const int64_t x = margin + static_cast<int64_t>(localId % cols) * (tileWidth + spacing);
  const int64_t y = margin + static_cast<int64_t>(localId / cols) * (tileHeight + spacing);
  if (x + tileWidth > image->rect.w || y + tileHeight > image->rect.h) return false;
  out = PixelRect{static_cast<int>(x), static_cast<int>(y), tileWidth, tileHeight};
  return true;
}

Json FieldCodec<TileSet>::Write(const TileSet& t) {
  return Json{{"image", t.image ? Json(t.image->name) : Json(nullptr)},
              {"firstGid", t.firstGid},
              {"tileWidth", t.tileWidth},
              {"tileHeight", t.tileHeight},
              {"columns", t.columns},
              {"tileCount", t.tileCount},
              {"margin", t.margin},
              {"spacing", t.spacing}};
}

void FieldCodec<TileSet>::Read(const Json& j, TileSet& t, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Problem("expected a tileset object, got " + j.dump());
    return;
  }
  TileSet r;
  if (j.contains("image")) FieldCodec<Sprite*>::Read(j["image"], r.image, ctx);
  auto whole = [&](const char* key, int& out, int min, int max = 1 << 16) {
    if (!j.contains(key)) return;
    const Json& v = j[key];
    if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > max)
      ctx.Problem(std::string("tileset \"") + key + "\" must be a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max) + ", got " + v.dump());
    else out = v.get<int>();
  };
  int firstGid = 1;
  whole("firstGid", firstGid, 1, 1 << 28);
  r.firstGid = static_cast<uint32_t>(firstGid);
  whole("tileWidth", r.tileWidth, 1);
  whole("tileHeight", r.tileHeight, 1);
  whole("columns", r.columns, 0);
  whole("tileCount", r.tileCount, 0, 1 << 28);
  whole("margin", r.margin, 0);
  whole("spacing", r.spacing, 0);
  if (r.tileWidth <= 0 || r.tileHeight <= 0) ctx.Problem("a tileset needs \"tileWidth\" and \"tileHeight\"");
  t = r;
}

}  // namespace nr
