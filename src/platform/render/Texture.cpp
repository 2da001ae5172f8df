#include "platform/render/Texture.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace nr {

namespace {
uint32_t NextTextureId() {
  static uint32_t next = 0;
  return next++;
}

SurfacePtr Convert(SurfacePtr s) {
  if (!s) throw std::runtime_error("texture: no pixels");
  if (s->format->format == Texture::kPixelFormat) return s;
  SurfacePtr c(SDL_ConvertSurfaceFormat(s.get(), Texture::kPixelFormat, 0));
  if (!c) throw std::runtime_error(std::string("texture: cannot convert pixels: ") + SDL_GetError());
  return c;
}
}  // namespace

void FreeTexturePixels::operator()(void* p) const { SDL_free(p); }

SurfacePtr Texture::Cleared(int width, int height, std::unique_ptr<void, FreeTexturePixels>& pixels) {
  if (width <= 0 || height <= 0) return nullptr;
  // SDL's own surfaces are cleared by writing every byte; calloc hands large blocks over as fresh
  // zero pages (in large pages with UseLargePagesForSdl).
  const int pitch = width * 4;
  pixels.reset(SDL_calloc(static_cast<size_t>(height), static_cast<size_t>(pitch)));
  if (!pixels) return nullptr;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, pitch, kPixelFormat));
}

Texture::Texture(int width, int height) : width_(width), height_(height), id_(NextTextureId()) {
  surface_ = Cleared(width, height, pixels_);
  if (!surface_)
    throw std::runtime_error("texture: cannot allocate " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels: " + (pixels_ ? SDL_GetError() : "out of memory"));
}

Texture::Texture(SurfacePtr pixels) : surface_(Convert(std::move(pixels))), id_(NextTextureId()) {
  width_ = surface_->w;
  height_ = surface_->h;
}

Texture::~Texture() {
  if (lender_) lender_->Forget(*this);
}

bool Texture::Borrow(PixelLender& lender, void* pixels, int pitch) {
  if (!lendable || lender_ || !surface_ || !pixels) return false;
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, kPixelFormat));
  if (!view) return false;
  std::lock_guard<std::mutex> lock(switching_);
  surface_ = std::move(view);
  pixels_.reset();
  lender_ = &lender;
  return true;
}

void Texture::GiveBack() {
  if (!lender_) return;
  lender_ = nullptr;
  std::unique_ptr<void, FreeTexturePixels> own;
  SurfacePtr copy = Cleared(width_, height_, own);
  if (copy)
    for (int y = 0; y < height_; ++y)
      std::memcpy(static_cast<uint8_t*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch,
                  static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                  static_cast<size_t>(width_) * 4);
  std::lock_guard<std::mutex> lock(switching_);
  surface_ = std::move(copy);  // null when there was no memory for it: the pixels are lost
  pixels_ = std::move(own);
}

}  // namespace nr
