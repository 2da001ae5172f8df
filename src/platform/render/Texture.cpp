#include "platform/render/Texture.h"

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

Texture::Texture(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat)), id_(NextTextureId()) {
  if (!surface_)
    throw std::runtime_error("texture: cannot allocate " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels: " + SDL_GetError());
  // SDL hands out new surfaces cleared to zero (transparent black).
}

Texture::Texture(SurfacePtr pixels) : surface_(Convert(std::move(pixels))), id_(NextTextureId()) {}

}  // namespace nr
