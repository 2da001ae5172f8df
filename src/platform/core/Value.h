#pragma once
// The argument of a named message or a delayed call: nothing, or one value.
#include <string>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace nr {

class GameObject;

enum class ArgKind { None, Bool, Int, Float, String, Vec2, Vec3, Object };

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Ref<GameObject>>;

inline ArgKind KindOf(const Value& v) { return static_cast<ArgKind>(v.index()); }
const char* ArgKindName(ArgKind k);

// Converts a value to the kind a receiver takes. Numbers convert between int, float and bool;
// text converts to a number when it parses completely. Returns false when no sensible conversion exists.
bool ConvertValue(const Value& in, ArgKind want, Value& out);

// Parses a word of an input script or a button binding: "12" is an int, "1.5" a float,
// "true"/"false" a bool, "12.5,3" a 2D point and "1,2,0.5" a 3D one (finite numbers only),
// anything else text.
Value ParseValueWord(const std::string& word);

}  // namespace nr
