/*
 * Keeps colour keys in time order and blends between the two around a given time. Evaluate relies
 * on the order SetKeys makes, and Read goes through SetKeys too, so content may list its keys in
 * any order.
 */
#include "platform/fx/ColorGradient.h"

#include <algorithm>

namespace nr {

void ColorGradient::SetKeys(std::vector<ColorKey> keys) {
  // The sort is stable, so keys with equal times keep the order they were given in.
  std::stable_sort(keys.begin(), keys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

Color ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return Color{};
  if (t <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const ColorKey& b = keys_[i];
    if (t <= b.time) {
      const ColorKey& a = keys_[i - 1];
      const float span = b.time - a.time;
      // Here t lies after a and not after b: with keys at 0 and 0.5, t = 0.125 blends a quarter of
      // the way.
      return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys_.back().color;
}

Json FieldCodec<ColorGradient>::Write(const ColorGradient& g) {
  Json out = Json::array();
  for (const auto& k : g.keys()) out.push_back(Json::array({k.time, FieldCodec<Color>::Write(k.color)}));
  return out;
}

void FieldCodec<ColorGradient>::Read(const Json& j, ColorGradient& g, FieldReadContext& ctx) {
  if (!j.is_array()) {
    ctx.Problem("expected a list of [time, colour] keys, got " + j.dump());
    return;
  }
  // Keys are gathered apart from g, so a malformed pair returns with the old gradient intact.
  std::vector<ColorKey> keys;
  for (const Json& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
      ctx.Problem("expected a colour key [time, colour], got " + k.dump());
      return;
    }
    ColorKey key;
    key.time = k[0].get<float>();
    FieldCodec<Color>::Read(k[1], key.color, ctx);
    keys.push_back(key);
  }
  g.SetKeys(std::move(keys));
}

}  // namespace nr
