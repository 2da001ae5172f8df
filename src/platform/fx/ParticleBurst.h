/*
 * Describes one burst and reads it from either of its two content forms, which meet in one shared
 * check before anything is stored.
 */
#pragma once
// A burst: `count` particles at once, `time` seconds into each cycle of the system.
// Content writes {"time": 0, "count": 20} or [0, 20].
#include "platform/core/Reflection.h"

namespace nr {

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

template <>
struct FieldCodec<ParticleBurst> {
  static Json Write(const ParticleBurst& b) { return Json{{"time", b.time}, {"count", b.count}}; }
  static void Read(const Json& j, ParticleBurst& b, FieldReadContext& ctx) {
    const Json* t = nullptr;
    const Json* c = nullptr;
    if (j.is_array() && j.size() == 2) {
      t = &j[0];
      c = &j[1];
    } else if (j.is_object() && j.contains("time") && j.contains("count") && j.size() == 2) {
      // Indexing a const Json needs the key to exist, which the contains tests ensure; the size
      // test refuses extra keys.
      t = &j["time"];
      c = &j["count"];
    }
    // Both pointers are set together, so the null test on t covers c. The count is checked as a
    // long long before narrowing, so 5000000000 is refused instead of wrapped.
    if (!t || !t->is_number() || !c->is_number_integer() || t->get<double>() < 0 || c->get<long long>() < 0 ||
        c->get<long long>() > 1000000) {
      ctx.Problem("expected a burst {\"time\": seconds, \"count\": particles}, got " + j.dump());
      return;
    }
    b.time = t->get<float>();
    b.count = c->get<int>();
  }
  static void Copy(const ParticleBurst& s, ParticleBurst& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
