/*
 * Converts a sprite's pixel rectangle to fractions of its texture's size.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace nr {

void Sprite::UVs(float& u0, float& v0, float& u1, float& v1) const {
  if (!texture) {
    u0 = v0 = 0;
    u1 = v1 = 1;
    return;
  }
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  // On a 2048-pixel-wide texture, x 512 and width 256 give u0 0.25 and u1 0.375.
  u0 = static_cast<float>(rect.x) / tw;
  v0 = static_cast<float>(rect.y) / th;
  u1 = static_cast<float>(rect.x + rect.w) / tw;
  v1 = static_cast<float>(rect.y + rect.h) / th;
}

}  // namespace nr
