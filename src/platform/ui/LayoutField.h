#pragma once
// The layout fields of a RectTransform: a Vec2 that reads and writes like one (`rt->sizeDelta = {..}`,
// `rt->anchoredPosition.x = 5`, `Vec2 p = rt->pivot`) but counts every write that changes its bits,
// so that the layout can tell that no code wrote any of them since its last pass without looking at
// each rectangle. It hands out no reference to the floats inside, so no write can go uncounted.
#include <cstdint>
#include <cstring>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nr {

// Writes of layout fields, process-wide, and layouts of a rectangle (RectTransform::SyncIn): compared,
// never read as an amount.
struct LayoutFieldWrites {
  static inline uint64_t count = 0;
};

class LayoutFloat {
 public:
  constexpr LayoutFloat() = default;
  constexpr LayoutFloat(float v) : v_(v) {}  // NOLINT: reads and writes as a float
  constexpr LayoutFloat(const LayoutFloat&) = default;
  LayoutFloat& operator=(const LayoutFloat& o) { return *this = o.v_; }
  LayoutFloat& operator=(float v) {
    if (std::memcmp(&v, &v_, sizeof v) != 0) {
      v_ = v;
      ++LayoutFieldWrites::count;
    }
    return *this;
  }
  LayoutFloat& operator+=(float d) { return *this = v_ + d; }
  LayoutFloat& operator-=(float d) { return *this = v_ - d; }
  LayoutFloat& operator*=(float d) { return *this = v_ * d; }
  LayoutFloat& operator/=(float d) { return *this = v_ / d; }
  constexpr operator float() const { return v_; }  // NOLINT

 private:
  float v_ = 0;
};

class LayoutVec2 {
 public:
  constexpr LayoutVec2() = default;
  constexpr LayoutVec2(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: reads and writes as a Vec2
  constexpr LayoutVec2(const LayoutVec2&) = default;
  LayoutVec2& operator=(const LayoutVec2& o) { return *this = Vec2(o); }
  LayoutVec2& operator=(Vec2 v) {
    x = v.x;
    y = v.y;
    return *this;
  }
  constexpr operator Vec2() const { return {x, y}; }  // NOLINT
  friend constexpr bool operator==(const LayoutVec2& a, const LayoutVec2& b) { return Vec2(a) == Vec2(b); }
  friend constexpr bool operator==(const LayoutVec2& a, const Vec2& b) { return Vec2(a) == b; }

  LayoutFloat x, y;
};
static_assert(sizeof(LayoutVec2) == sizeof(Vec2), "laid out as the Vec2 it stands for");

// Reflected, dumped and edited exactly as a Vec2.
template <>
struct FieldCodec<LayoutVec2> {
  static constexpr FieldKind kKind = FieldKind::Vec2;
  static Json Write(const LayoutVec2& v) { return FieldCodec<Vec2>::Write(v); }
  static void Read(const Json& j, LayoutVec2& v, FieldReadContext& ctx) {
    Vec2 read = v;
    FieldCodec<Vec2>::Read(j, read, ctx);
    v = read;
  }
  static void Copy(const LayoutVec2& s, LayoutVec2& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
