#pragma once
// Layer masks for queries and contact filtering: bit n stands for layer n (0..31). Masks are plain
// ints so that a mask read from content or built with bit operations passes straight through.
#include <cstdint>

namespace nr {

constexpr int kAllLayers = -1;

constexpr int LayerBit(int layer) { return (layer >= 0 && layer < 32) ? static_cast<int>(1u << layer) : 0; }

constexpr bool MaskHasLayer(int mask, int layer) {
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace nr
