#pragma once
// A value drawn at random between two bounds (inclusive), or a constant when they are equal.
// Content writes a number or [min, max].
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace nr {

struct FloatRange {
  float min = 0, max = 0;

  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant, as content and code write it
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr bool operator==(const FloatRange&) const = default;

  // Always takes one draw from the generator, constant or not, so that changing a range does not
  // shift every later draw of the run.
  float Draw(Random& random) const { return random.Range(min, max); }
};

template <>
struct FieldCodec<FloatRange> {
  static Json Write(const FloatRange& r) { return r.min == r.max ? Json(r.min) : Json::array({r.min, r.max}); }
  static void Read(const Json& j, FloatRange& r, FieldReadContext& ctx) {
    if (j.is_number()) {
      r = FloatRange(j.get<float>());
      return;
    }
    float v[2] = {r.min, r.max};
    if (!j.is_array() || j.size() != 2) {
      ctx.Problem("expected a number or [min, max], got " + j.dump());
      return;
    }
    ReadFloats(j, v, 2, ctx);
    r = FloatRange(v[0], v[1]);
  }
  static void Copy(const FloatRange& s, FloatRange& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
