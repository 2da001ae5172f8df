#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/render/ImageLimits.h"

namespace nr {

TextureAtlas::TextureAtlas(int pageSize, bool smooth)
    : pageSize_(std::clamp(pageSize, 16, kMaxAtlasPageSide)), smooth_(smooth) {}

bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) {
  Shelf* best = nullptr;
  for (Shelf& s : page.shelves)
    if (s.height >= h && pageSize_ - s.used >= w && (!best || s.height < best->height)) best = &s;
  // A shelf much taller than the image wastes its height; open a new one if there is room.
  if ((!best || best->height > h * 2) && pageSize_ - page.bottom >= h) {
    page.shelves.push_back(Shelf{page.bottom, h, 0});
    page.bottom += h;
    best = &page.shelves.back();
  }
  if (!best) return false;
  x = best->used;
  y = best->y;
  best->used += w;
  return true;
}

void TextureAtlas::Blit(const SDL_Surface& src, Texture& dst, int x, int y) {
  SDL_Surface* d = dst.surface();
  const int w = src.w, h = src.h, p = kPadding;
  auto row = [d](int r) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(d->pixels) + r * d->pitch); };
  for (int r = 0; r < h; ++r) {
    const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) + r * src.pitch);
    uint32_t* o = row(y + p + r) + x;
    std::fill(o, o + p, s[0]);
    std::memcpy(o + p, s, static_cast<size_t>(w) * 4);
    std::fill(o + p + w, o + p + w + p, s[w - 1]);
  }
  const size_t rowBytes = static_cast<size_t>(w + 2 * p) * 4;
  for (int r = 0; r < p; ++r) {
    std::memcpy(row(y + r) + x, row(y + p) + x, rowBytes);
    std::memcpy(row(y + p + h + r) + x, row(y + p + h - 1) + x, rowBytes);
  }
  dst.MarkChanged();
}

TextureAtlas::Placement TextureAtlas::Add(SDL_Surface& image) {
  if (image.w <= 0 || image.h <= 0) throw std::runtime_error("the image has no pixels");
  SurfacePtr converted;
  SDL_Surface* src = &image;
  if (image.format->format != Texture::kPixelFormat) {
    converted.reset(SDL_ConvertSurfaceFormat(&image, Texture::kPixelFormat, 0));
    if (!converted) throw std::runtime_error(std::string("cannot convert pixels: ") + SDL_GetError());
    src = converted.get();
  }
  const bool locked = SDL_MUSTLOCK(src) && SDL_LockSurface(src) == 0;
  const int w = src->w + 2 * kPadding, h = src->h + 2 * kPadding;

  Placement out;
  int x = 0, y = 0;
  if (w > pageSize_ || h > pageSize_) {
    textures_.push_back(std::make_unique<Texture>(w, h));
    out.texture = textures_.back().get();
  } else {
    for (Page& page : pages_)
      if (Place(page, w, h, x, y)) {
        out.texture = page.texture;
        break;
      }
    if (!out.texture) {
      textures_.push_back(std::make_unique<Texture>(pageSize_, pageSize_));
      pages_.push_back(Page{textures_.back().get(), {}, 0});
      Place(pages_.back(), w, h, x, y);
      out.texture = pages_.back().texture;
    }
  }
  out.texture->smooth = smooth_;
  Blit(*src, *out.texture, x, y);
  if (locked) SDL_UnlockSurface(src);
  out.rect = PixelRect{x + kPadding, y + kPadding, src->w, src->h};
  return out;
}

}  // namespace nr
