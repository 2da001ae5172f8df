/*
 * Converts an enumeration to and from JSON through a table of names indexed by the enumerator's
 * value, so the table must list the names in the order of the values, starting at 0. An
 * enumeration opts in by deriving its FieldCodec specialization from this one.
 */
#pragma once
// Content form of the UI's enumerations: a name ("Radial360", "MiddleCenter") or its index. The
// state dump writes the name.
#include <iterator>
#include <string>

#include "platform/core/Reflection.h"

namespace nr {

template <class E, const auto& Names>
struct NamedEnumCodec {
  static constexpr int kCount = static_cast<int>(std::size(Names));

  static Json Write(const E& v) {
    const int i = static_cast<int>(v);
    // A value outside the table is written as its number, which Read refuses.
    return i >= 0 && i < kCount ? Json(Names[i]) : Json(i);
  }
  static void Read(const Json& j, E& v, FieldReadContext& ctx) {
    if (j.is_number_integer()) {
      const auto i = j.get<int64_t>();
      if (i >= 0 && i < kCount) {
        v = static_cast<E>(i);
        return;
      }
    } else if (j.is_string()) {
      const std::string s = j.get<std::string>();
      for (int i = 0; i < kCount; ++i)
        if (s == Names[i]) {
          v = static_cast<E>(i);
          return;
        }
    }
    // Reached by an unknown name, an index out of range or another JSON type; v keeps its earlier
    // value.
    std::string all;
    for (int i = 0; i < kCount; ++i) all += (i ? ", " : "") + std::string(Names[i]);
    ctx.Problem("expected one of " + all + ", got " + j.dump());
  }
  static void Copy(const E& s, E& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
