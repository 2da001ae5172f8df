#pragma once
// Pixels in main memory (32-bit ARGB), shared by the sprites packed into them: an atlas page or a
// standalone image. Each render backend uploads a texture on first use and again after its
// version changes, so one texture can feed a window and a headless capture alike.
#include <cstdint>

#include "platform/render/SdlHandles.h"

namespace nr {

class Texture {
 public:
  // A transparent texture of the given size. Throws std::runtime_error when it cannot be allocated.
  Texture(int width, int height);
  // Takes ownership; the surface is converted to the texture pixel format if needed.
  explicit Texture(SurfacePtr pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique for the process and never reused, so backends can key their caches by it.
  uint32_t id() const { return id_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Surface* surface() const { return surface_.get(); }

  // Bumped after the pixels change.
  uint32_t version() const { return version_; }
  void MarkChanged() { ++version_; }

  bool smooth = true;  // linear filtering when scaled; false samples the nearest pixel

  static constexpr uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

 private:
  SurfacePtr surface_;
  uint32_t id_;
  uint32_t version_ = 1;
};

}  // namespace nr
