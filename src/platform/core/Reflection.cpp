/*
 * Reads number lists and colours from JSON and answers lookups by name or type. The readers report
 * a value of the wrong shape through the context's Problem instead of throwing. The TypeInfo
 * lookups start at the type itself and follow base until something matches, so they return null or
 * false once the chain ends.
 */
#include "platform/core/Reflection.h"

#include <cstdio>

#include "platform/core/GameObject.h"

namespace nr {

std::string PathOfObject(const GameObject* go) { return go ? go->Path() : std::string(); }
GameObject* OwnerOf(const Component* c) { return c ? &c->gameObject() : nullptr; }

Component* FindComponentOfType(GameObject* go, const std::function<bool(Component*)>& match) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (match(c.get())) return c.get();
  return nullptr;
}

void ReadFloats(const Json& j, float* out, int n, FieldReadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    ctx.Problem("expected a list of " + std::to_string(n) + " numbers, got " + j.dump());
    return;
  }
  // Checks every element before writing one, so [1, "a"] leaves out untouched.
  for (int i = 0; i < n; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) {
      ctx.Problem("expected numbers, got " + j.dump());
      return;
    }
  }
  for (int i = 0; i < n; ++i) out[i] = j[static_cast<size_t>(i)].get<float>();
}

void FieldCodec<Color>::Read(const Json& j, Color& c, FieldReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = false;
    // "#ff8000" has no alpha digits, so a stays 255 and the result is about (1, 0.5, 0, 1).
    if (s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
    else if (s.size() == 9 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
    if (!ok) {
      ctx.Problem("expected a colour like \"#rrggbb\", got " + j.dump());
      return;
    }
    c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (j.is_array() && j.size() == 3) {
    float v[3];
    ReadFloats(j, v, 3, ctx);
    c = {v[0], v[1], v[2], 1};
    return;
  }
  ReadFloats(j, &c.r, 4, ctx);
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The most derived type comes first, so its field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

// Needed when other sits at depth kMaxDepth or more, where ancestors has no slot to compare.
bool TypeInfo::IsADeep(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

void StartRoutineFromMessage(Component& c, Routine&& r) { c.StartCoroutine(std::move(r)); }

}  // namespace nr
