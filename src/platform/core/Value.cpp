/*
 * Turns values into the kind a receiver asks for, and words of text into typed values. Both paths
 * share the parsers below, which accept a text only when all of it is consumed, and both try int
 * before float. ConvertValue can refuse; ParseValueWord cannot, since it falls back to the word
 * itself.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace nr {

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Vec2: return "vec2";
    case ArgKind::Vec3: return "vec3";
    case ArgKind::Object: return "object";
  }
  return "?";
}

namespace {
// from_chars skips no spaces and takes no leading plus, so "+12" fails here and is left to
// ParseFloat, as is a number too large for int.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtof also accepts "nan" and "inf", which is why ParsePoint tests for finite numbers itself.
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// "x,y" or "x,y,z": two or three finite numbers split by commas, spaces around them allowed.
bool ParsePoint(const std::string& s, Value& out) {
  float c[3];
  int n = 0;
  size_t from = 0;
  for (;;) {
    // A fourth part stops here, before c[n] would run past the array.
    if (n == 3) return false;
    const size_t comma = s.find(',', from);
    std::string part = s.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    part.erase(0, part.find_first_not_of(' '));
    // For a part made only of spaces the line above has erased everything; npos + 1 wraps to 0
    // here, and the empty part then fails in ParseFloat.
    part.erase(part.find_last_not_of(' ') + 1);
    if (!ParseFloat(part, c[n]) || !std::isfinite(c[n])) return false;
    ++n;
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (n < 2) return false;
  if (n == 2) out = Vec2{c[0], c[1]};
  else out = Vec3{c[0], c[1], c[2]};
  return true;
}
}  // namespace

bool ConvertValue(const Value& in, ArgKind want, Value& out) {
  ArgKind have = KindOf(in);
  if (have == want) {
    out = in;
    return true;
  }
  // Numbers pass through a double because it holds every int exactly, where a float would round
  // some above 2^24.
  double num = 0;
  bool isNum = true;
  switch (have) {
    case ArgKind::Bool: num = std::get<bool>(in) ? 1 : 0; break;
    case ArgKind::Int: num = std::get<int>(in); break;
    case ArgKind::Float: num = std::get<float>(in); break;
    case ArgKind::String: {
      const auto& s = std::get<std::string>(in);
      int i;
      float f;
      if (ParseInt(s, i)) num = i;
      else if (ParseFloat(s, f)) num = f;
      else if (s == "true") num = 1;
      else if (s == "false") num = 0;
      else isNum = false;
      break;
    }
    default: isNum = false; break;
  }
  switch (want) {
    case ArgKind::None: out = std::monostate{}; return true;  // extra argument is dropped
    case ArgKind::Bool: if (!isNum) return false; out = num != 0; return true;
    case ArgKind::Int: if (!isNum) return false; out = static_cast<int>(num); return true;
    case ArgKind::Float: if (!isNum) return false; out = static_cast<float>(num); return true;
    // Reads the original value instead of num, so the int 3 becomes "3" and the float 1.5 becomes
    // "1.500000".
    case ArgKind::String:
      if (have == ArgKind::Int) { out = std::to_string(std::get<int>(in)); return true; }
      if (have == ArgKind::Float) { out = std::to_string(std::get<float>(in)); return true; }
      if (have == ArgKind::Bool) { out = std::string(std::get<bool>(in) ? "true" : "false"); return true; }
      return false;
    case ArgKind::Vec2:
      if (have == ArgKind::Vec3) { out = std::get<Vec3>(in).xy(); return true; }
      return false;
    case ArgKind::Vec3:
      if (have == ArgKind::Vec2) { out = Vec3(std::get<Vec2>(in)); return true; }
      return false;
    case ArgKind::Object:
      return false;
  }
  return false;
}

Value ParseValueWord(const std::string& word) {
  int i;
  float f;
  if (ParseInt(word, i)) return i;
  if (ParseFloat(word, f)) return f;
  if (word == "true") return true;
  if (word == "false") return false;
  Value point;
  // Text with a comma that is no point, such as "a,b", falls through and stays text.
  if (word.find(',') != std::string::npos && ParsePoint(word, point)) return point;
  return word;
}

}  // namespace nr
