#pragma once
// Colour keys over a particle's life (0 at birth, 1 at death), blended linearly between keys and
// held before the first and after the last. Without keys it is plain white (no change).
// Content writes a list of [time, colour] pairs: [[0, "#ffffffff"], [1, "#ffffff00"]].
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nr {

struct ColorKey {
  float time = 0;
  Color color;
};

class ColorGradient {
 public:
  ColorGradient() = default;
  explicit ColorGradient(std::vector<ColorKey> keys) { SetKeys(std::move(keys)); }

  void SetKeys(std::vector<ColorKey> keys);  // sorted by time
  const std::vector<ColorKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  Color Evaluate(float t) const;

 private:
  std::vector<ColorKey> keys_;
};

template <>
struct FieldCodec<ColorGradient> {
  static Json Write(const ColorGradient& g);
  static void Read(const Json& j, ColorGradient& g, FieldReadContext& ctx);
  static void Copy(const ColorGradient& s, ColorGradient& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
