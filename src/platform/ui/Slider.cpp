/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle
 * rectangles, or through an image's fill amount. Pointer and key input end in SetValue, which
 * clamps, updates the visuals and then notifies; SetValueWithoutNotify and the layout pass clamp
 * and update without notifying. Between value and visuals stands a fraction from 0 at minValue to
 * 1 at maxValue, mirrored for the reversed directions.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace nr {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float v) const {
  // The bounds are sorted because minValue may lie above maxValue, and NaN becomes the lower one.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = math::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float next = Clamped(v);
  // Compared after clamping: in a range of 0 to 10, SetValue(12) on a slider already at 10 stops
  // here and notifies nobody.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  // Runs last, so that a listener finds the value and the visuals already up to date.
  onValueChanged.Invoke(*this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  // A range of practically nothing would divide by zero, so it counts as 0. The sign of the range
  // is kept: with minValue 10 and maxValue 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  if (!(std::fabs(range) > 1e-9f)) return 0;
  return math::Clamp01((value_ - minValue) / range);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * math::Clamp01(t)); }

void Slider::Awake() {
  Selectable::Awake();
  OnLayout();
}

void Slider::OnLayout() {
  // Code may have written the range or wholeNumbers directly, so the value is fitted to them
  // again.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  const bool rev = reversed();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
    auto* image = fill->GetComponent<Image>();
    // A filled image crops itself, so its rectangle spans the whole axis and the value goes into
    // the fill amount alone.
    if (image && image->type == ImageType::Filled) {
      At(lo, a) = 0;
      At(hi, a) = 1;
      if (image->fillAmount() != n) image->SetFillAmount(n);
    } else {
      // With n at 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
      At(lo, a) = rev ? 1 - n : 0;
      At(hi, a) = rev ? 1 : n;
    }
    if (fill->anchorMin != lo) fill->anchorMin = lo;
    if (fill->anchorMax != hi) fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both anchors meet at one point, so the handle's length along the axis is its sizeDelta
    // alone. The anchors of the other axis stay as they are.
    const float at = rev ? 1 - n : n;
    Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
    if (At(lo, a) != at) {
      At(lo, a) = at;
      handle->anchorMin = lo;
    }
    if (At(hi, a) != at) {
      At(hi, a) = at;
      handle->anchorMax = hi;
    }
  }
}

void Slider::SetFromPointer(Vec2 position) {
  // The fill and handle anchors are fractions of their parent's rectangle, so the pointer is
  // measured against that parent: the fill's first, then the handle's, and the slider's own
  // rectangle if neither gives one.
  RectTransform* area = nullptr;
  for (RectTransform* part : {fillRect.get(), handleRect.get()}) {
    if (area || !part) continue;
    if (Transform* p = part->transform().parent()) area = p->gameObject().GetComponent<RectTransform>();
  }
  if (!area) area = &rectTransform();
  area->SyncChain();
  const Affine2& m = area->transform().localToWorld();
  if (!(std::fabs(m.a * m.d - m.b * m.c) > 1e-12f)) return;
  const Vec2 local = m.Inverse().Apply(position);
  const Rect r = area->rect();
  const int a = axis();
  const float length = a == 0 ? r.w : r.h;
  if (!(length > 0)) return;
  // A local x of 20 in a rectangle with x -50 and width 200 gives 70 / 200 = 0.35, or 0.65 when
  // reversed.
  float t = math::Clamp01((At(local, a) - (a == 0 ? r.x : r.y)) / length);
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(Vec2 position) {
  Selectable::OnPointerDown(position);
  if (IsInteractable()) SetFromPointer(position);
}

void Slider::OnDrag(Vec2 position) {
  if (IsInteractable()) SetFromPointer(position);
}

bool Slider::OnMove(NavDirection d) {
  const bool horizontal = d == NavDirection::Left || d == NavDirection::Right;
  // A key across the slider's axis is left unused, so that it can move the selection.
  if (horizontal != (axis() == 0) || !IsInteractable()) return false;
  const bool up = d == NavDirection::Right || d == NavDirection::Up;
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  // On a reversed slider the sign flips, so the handle follows the key: Right on a RightToLeft
  // slider lowers the value. The key counts as used even at the end of the range, where nothing
  // changes.
  SetValue(value_ + ((up != reversed()) ? step : -step));
  return true;
}

}  // namespace nr
