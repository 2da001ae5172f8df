/*
 * Paints a soft white disc into a small square texture on the first request and hands out the same
 * one afterwards. A failure is remembered as well: the stored null is returned without another
 * attempt.
 */
#include "platform/fx/ParticleDotTexture.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/render/Texture.h"

namespace nr {

namespace {
constexpr int kSize = 32;

std::unique_ptr<Texture> MakeDot() {
  std::unique_ptr<Texture> tex;
  try {
    tex = std::make_unique<Texture>(kSize, kSize);
  } catch (const std::exception&) {
    return nullptr;
  }
  SDL_Surface* s = tex->surface();
  if (SDL_LockSurface(s) != 0) return nullptr;
  // The centre is 15.5, between the two middle pixels, which keeps the disc symmetric; d below
  // reaches 1 at 16 pixels from it.
  const float c = (kSize - 1) / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    // The pitch counts bytes, so rows are stepped on a byte pointer.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      // Opaque in the middle, fading to nothing at the rim (a smoothstep over the outer half).
      const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
      // For example d = 0.75 gives a = 0.5, which the smoothstep leaves at 0.5, for an alpha of
      // 128.
      float a = 1.0f - std::fmin(1.0f, std::fmax(0.0f, (d - 0.5f) / 0.5f));
      a = a * a * (3 - 2 * a);
      const uint32_t alpha = static_cast<uint32_t>(std::lround(a * 255.0f));
      row[x] = (alpha << 24) | 0x00FFFFFFu;  // ARGB
    }
  }
  SDL_UnlockSurface(s);
  tex->MarkChanged();
  return tex;
}
}  // namespace

const Texture* ParticleDotTexture() {
  static const std::unique_ptr<Texture> dot = MakeDot();
  return dot.get();
}

}  // namespace nr
