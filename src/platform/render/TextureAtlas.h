#pragma once
// Packs images into shared texture pages so that sprites from many files draw in few batches.
// Shelf packing: each page is cut into horizontal shelves; an image goes on the shelf whose height
// wastes least, or opens a new shelf, or a new page. Every image is surrounded by a copy of its own
// edge pixels so that filtering at the border never samples a neighbour. Images larger than a page
// get a texture of their own.
#include <memory>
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
  };
  bool Place(Page& page, int w, int h, int& x, int& y);
  static void Blit(const SDL_Surface& src, Texture& dst, int x, int y);

  int pageSize_;
  bool smooth_;
  std::vector<Page> pages_;
  std::vector<std::unique_ptr<Texture>> textures_;
};

}  // namespace nr
