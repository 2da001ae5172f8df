/*
 * Fits a canvas designed for one resolution onto the fixed 1280x720 screen and finds the root of a
 * canvas tree. scaleFactor remembers the result of ComputeScaleFactor, size divides the screen by
 * it, and Drive writes both into a RectTransform. Each canvas is in the live registry from its
 * constructor to its destructor.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace nr {

Canvas::Canvas() : entry_(LiveRegistry<Canvas>::Add(this)) {}

Canvas::~Canvas() {
  LiveRegistry<Canvas>::Remove(entry_, [](Canvas* c) -> size_t& { return c->entry_.index; });
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
  // Asked for by every layout: remembered until the resolution or the blend changes.
  if (referenceResolution == factorFor_ && matchWidthOrHeight == factorMatch_) return factor_;
  factorFor_ = referenceResolution;
  factorMatch_ = matchWidthOrHeight;
  factor_ = ComputeScaleFactor();
  return factor_;
}

float Canvas::ComputeScaleFactor() const {
  // Negated comparisons also catch NaN, which would pass a test for <= 0.
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1.0f;
  const float w = std::log2(kScreenSize.x / referenceResolution.x);
  const float h = std::log2(kScreenSize.y / referenceResolution.y);
  // For a 640x720 reference and a match of 0.5, w is 1 and h is 0, so the factor is 2^0.5, about
  // 1.41.
  const float f = std::exp2(math::Lerp(w, h, math::Clamp01(matchWidthOrHeight)));
  return std::isfinite(f) && f > 0 ? f : 1.0f;
}

Vec2 Canvas::size() const { return kScreenSize / scaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootOf(const GameObject& go) {
  Canvas* root = nullptr;
  // Starts at the object itself and keeps overwriting root on the way up, so the topmost canvas
  // wins.
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

void Canvas::Drive(RectTransform& rect) const {
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size();
  const float s = scaleFactor();
  Transform& t = rect.transform();
  if (t.localScale() != Vec3{s, s, 1}) t.SetLocalScale({s, s, 1});
  const Vec3 centre{kScreenSize.x * 0.5f, kScreenSize.y * 0.5f, t.position().z};
  if (t.position() != centre) t.SetPosition(centre);
  // Read last, after the scale and position are set, so that it agrees with where the transform
  // ended up.
  rect.anchoredPosition = t.localPosition().xy();
}

}  // namespace nr
