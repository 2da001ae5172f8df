#pragma once
// Pixels in main memory (32-bit ARGB), shared by the sprites packed into them: an atlas page or a
// standalone image. Each render backend uploads a texture on first use and again after its
// version changes, so one texture can feed a window and a headless capture alike.
//
// Lending: a renderer that keeps its own copy of a texture's pixels in main memory (SDL's software
// renderer) can lend that copy to a texture marked `lendable`, which then drops its own and works on
// the renderer's: the art is held once instead of twice. Writes through surface() then change what
// the renderer draws at once (the backend sees the new version and has nothing to copy), so only
// textures written between frames, never over pixels a queued draw still reads, are lendable (atlas
// pages: later packing writes only where nothing is drawn from yet). Another thread reading the
// pixels does so through ReadPixels, which the switch to and from the lender's pixels waits for.
// The lender gives the pixels back, as a copy of the texture's own, before it goes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/render/SdlHandles.h"

namespace nr {

class Texture;

// Whoever lends a texture its pixels; told when the texture goes first.
class PixelLender {
 public:
  virtual void Forget(const Texture& texture) = 0;

 protected:
  ~PixelLender() = default;
};

// Frees a texture's own pixel memory (SDL's allocator's).
struct FreeTexturePixels {
  void operator()(void* p) const;
};

class Texture {
 public:
  // A transparent texture of the given size. Throws std::runtime_error when it cannot be allocated.
  // The pixels come from the system already cleared, so rows never written cost no memory.
  Texture(int width, int height);
  // Takes ownership; the surface is converted to the texture pixel format if needed.
  explicit Texture(SurfacePtr pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Unique for the process and never reused, so backends can key their caches by it.
  uint32_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels; null only when they were lost (the lender gave them back with no memory to hold them).
  SDL_Surface* surface() const { return surface_.get(); }

  // Bumped after the pixels change.
  uint32_t version() const { return version_; }
  void MarkChanged() { ++version_; }

  bool smooth = true;  // linear filtering when scaled; false samples the nearest pixel
  bool lendable = false;  // may work on a renderer's copy of its pixels (see above)

  // Works on `pixels` (the lender's copy, the same size and format, rows `pitch` bytes apart, as up
  // to date as this texture's) from now on and frees its own. False, changing nothing, when the
  // texture is not lendable or is already lent.
  bool Borrow(PixelLender& lender, void* pixels, int pitch);
  // Copies the lent pixels into memory of its own again; the lender's may be freed afterwards.
  void GiveBack();
  const PixelLender* lender() const { return lender_; }

  // Calls `read` with the pixels (as surface() gives them), which stay where they are meanwhile:
  // for threads other than the one that draws.
  template <class Read>
  void ReadPixels(Read&& read) const {
    std::lock_guard<std::mutex> lock(switching_);
    read(surface_.get());
  }

  static constexpr uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

 private:
  // A cleared surface of the given size over memory of its own (in `pixels_`), or null.
  static SurfacePtr Cleared(int width, int height, std::unique_ptr<void, FreeTexturePixels>& pixels);

  std::unique_ptr<void, FreeTexturePixels> pixels_;  // the memory under surface_ when it is the texture's own (else SDL's or a lender's)
  SurfacePtr surface_;
  int width_ = 0, height_ = 0;
  uint32_t id_;
  uint32_t version_ = 1;
  PixelLender* lender_ = nullptr;
  mutable std::mutex switching_;  // held while the pixels move to or from a lender
};

}  // namespace nr
