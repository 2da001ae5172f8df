#pragma once
// Packs images into shared texture pages so that sprites from many files draw in few batches.
// Shelf packing: each page is cut into horizontal shelves; an image goes on the shelf whose height
// wastes least, or opens a new shelf, or a new page. Every image is surrounded by a copy of its own
// edge pixels so that filtering at the border never samples a neighbour. Images larger than a page
// get a texture of their own.
//
// Pages are as tall as the page size, except those laid out ahead (PlanPages): when the images to
// come are known, the pages they open are only as tall as they need, rounded up to a power of two
// (so that texture coordinates stay exact), and images land exactly where they would otherwise.
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace nr {

class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 2048, bool smooth = true);

  struct Placement {
    Texture* texture = nullptr;
    PixelRect rect;  // where the image's pixels are, within texture
  };
  // Copies `image` (any pixel format) into a page. Throws std::runtime_error when out of memory.
  Placement Add(SDL_Surface& image);
  // The place a w by h image goes, as Add would choose it, without its pixels: Fill puts them
  // there later (on any thread: places do not overlap), MarkChanged on the texture after.
  Placement Reserve(int w, int h);
  // Copies `image` (kPixelFormat, of the place's size) into its reserved place.
  static void Fill(const Placement& place, const SDL_Surface& image);
  // Where the place's first pixel is (rows the page's pitch apart), for writing an image there
  // directly; Pad then surrounds it with its edge pixels. Null when the page has lost its pixels.
  static uint8_t* PixelsOf(const Placement& place);
  static void Pad(const Placement& place);
  // The sizes (width, height) of the images about to be added, in order: the pages they open are
  // made only as tall as these images need. Later images go on into full pages.
  void PlanPages(const std::vector<std::pair<int, int>>& sizes);

  const std::vector<std::unique_ptr<Texture>>& textures() const { return textures_; }
  int pageSize() const { return pageSize_; }

  static constexpr int kPadding = 1;  // extruded border on each side of an image

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  struct Page {
    Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int bottom = 0;  // first row below the last shelf
    int height = 0;  // rows the page has room for
  };
  bool Place(Page& page, int w, int h, int& x, int& y) const;
  // Where an image of w by h pixels (padding included) goes among `pages`, opening a new page of
  // `newHeight` rows when none has room; false for an image larger than a page.
  bool Locate(std::vector<Page>& pages, int w, int h, int newHeight, int& x, int& y, size_t& page) const;

  int pageSize_;
  bool smooth_;
  std::vector<Page> pages_;
  std::vector<int> plannedHeights_;  // for pages not made yet, by page index
  std::vector<std::unique_ptr<Texture>> textures_;
};

}  // namespace nr
