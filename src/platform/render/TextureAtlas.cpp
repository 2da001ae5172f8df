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

bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) const {
  Shelf* best = nullptr;
  for (Shelf& s : page.shelves)
    if (s.height >= h && pageSize_ - s.used >= w && (!best || s.height < best->height)) best = &s;
  // A shelf much taller than the image wastes its height; open a new one if there is room.
  if ((!best || best->height > h * 2) && page.height - page.bottom >= h) {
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

bool TextureAtlas::Locate(std::vector<Page>& pages, int w, int h, int newHeight, int& x, int& y, size_t& page) const {
  if (w > pageSize_ || h > pageSize_) return false;
  for (page = 0; page < pages.size(); ++page)
    if (Place(pages[page], w, h, x, y)) return true;
  pages.push_back(Page{nullptr, {}, 0, newHeight});
  Place(pages.back(), w, h, x, y);
  return true;
}

void TextureAtlas::PlanPages(const std::vector<std::pair<int, int>>& sizes) {
  // Lay the images out on full pages beside the real ones, then keep how far down each new page
  // was filled. The same shelves fit on a page cut to that height, so the real layout is the same.
  std::vector<Page> pages = pages_;
  int x = 0, y = 0;
  size_t page = 0;
  for (const auto& [w, h] : sizes) Locate(pages, w + 2 * kPadding, h + 2 * kPadding, pageSize_, x, y, page);
  plannedHeights_.assign(pages_.size(), pageSize_);
  for (size_t i = pages_.size(); i < pages.size(); ++i) {
    int rows = 16;
    while (rows < pages[i].bottom) rows *= 2;
    plannedHeights_.push_back(std::min(rows, pageSize_));
  }
}

uint8_t* TextureAtlas::PixelsOf(const Placement& place) {
  SDL_Surface* d = place.texture->surface();
  if (!d) return nullptr;
  return static_cast<uint8_t*>(d->pixels) + static_cast<size_t>(place.rect.y) * d->pitch + place.rect.x * 4;
}

void TextureAtlas::Fill(const Placement& place, const SDL_Surface& src) {
  uint8_t* at = PixelsOf(place);
  if (!at) throw std::runtime_error("the atlas page has lost its pixels");
  const int pitch = place.texture->surface()->pitch;
  for (int r = 0; r < src.h; ++r)
    std::memcpy(at + static_cast<size_t>(r) * pitch, static_cast<const uint8_t*>(src.pixels) + r * src.pitch,
                static_cast<size_t>(src.w) * 4);
  Pad(place);
}

void TextureAtlas::Pad(const Placement& place) {
  SDL_Surface* d = place.texture->surface();
  if (!d) return;
  const int w = place.rect.w, h = place.rect.h, p = kPadding, x = place.rect.x - p, y = place.rect.y - p;
  auto row = [d](int r) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(d->pixels) + r * d->pitch); };
  for (int r = 0; r < h; ++r) {
    uint32_t* o = row(y + p + r) + x;
    std::fill(o, o + p, o[p]);
    std::fill(o + p + w, o + p + w + p, o[p + w - 1]);
  }
  const size_t rowBytes = static_cast<size_t>(w + 2 * p) * 4;
  for (int r = 0; r < p; ++r) {
    std::memcpy(row(y + r) + x, row(y + p) + x, rowBytes);
    std::memcpy(row(y + p + h + r) + x, row(y + p + h - 1) + x, rowBytes);
  }
}

TextureAtlas::Placement TextureAtlas::Reserve(int width, int height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("the image has no pixels");
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  Placement out;
  int x = 0, y = 0;
  const size_t pageCount = pages_.size();
  const int newHeight = pageCount < plannedHeights_.size() ? plannedHeights_[pageCount] : pageSize_;
  size_t page = 0;
  if (!Locate(pages_, w, h, newHeight, x, y, page)) {
    textures_.push_back(std::make_unique<Texture>(w, h));
    out.texture = textures_.back().get();
  } else {
    if (page == pageCount) {
      try {
        textures_.push_back(std::make_unique<Texture>(pageSize_, newHeight));
      } catch (...) {
        pages_.pop_back();  // the page opened for it has no pixels
        throw;
      }
      pages_.back().texture = textures_.back().get();
    }
    out.texture = pages_[page].texture;
  }
  out.texture->smooth = smooth_;
  out.texture->lendable = true;  // written only where nothing is drawn from yet
  out.rect = PixelRect{x + kPadding, y + kPadding, width, height};
  return out;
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
  Placement out;
  try {
    out = Reserve(src->w, src->h);
    Fill(out, *src);
  } catch (...) {
    if (locked) SDL_UnlockSurface(src);
    throw;
  }
  if (locked) SDL_UnlockSurface(src);
  out.texture->MarkChanged();
  return out;
}

}  // namespace nr
