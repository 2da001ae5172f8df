#pragma once
// Scales a particle's start size from `start` at birth to `end` at death, linearly.
// Content writes [start, end] (or one number for both).
#include "platform/core/Reflection.h"

namespace nr {

struct SizeOverLifetime {
  float start = 1, end = 1;
  float At(float life) const { return start + (end - start) * life; }
};

template <>
struct FieldCodec<SizeOverLifetime> {
  static Json Write(const SizeOverLifetime& s) { return Json::array({s.start, s.end}); }
  static void Read(const Json& j, SizeOverLifetime& s, FieldReadContext& ctx) {
    if (j.is_number()) {
      s.start = s.end = j.get<float>();
      return;
    }
    float v[2] = {s.start, s.end};
    ReadFloats(j, v, 2, ctx);
    s.start = v[0];
    s.end = v[1];
  }
  static void Copy(const SizeOverLifetime& s, SizeOverLifetime& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
