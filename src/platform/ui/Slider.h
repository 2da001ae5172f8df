#pragma once
// A value from minValue to maxValue (whole numbers only with wholeNumbers), shown by stretching
// `fillRect` from the start edge to the value and placing `handleRect` at it (a Filled image as the
// fill gets its fill amount instead). A pointer pressed or dragged on the slider moves the value to
// the pointer (measured along the fill's parent, else the handle's parent, else the slider itself);
// when selected, the direction keys along its axis step it by a tenth of the range (1 for whole
// numbers). Every change of value runs onValueChanged with the new value (a float); values set by
// content, or made out of range by a change of min or max, are clamped without notifying.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace nr {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline constexpr const char* kSliderDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
template <>
struct FieldCodec<SliderDirection> : NamedEnumCodec<SliderDirection, kSliderDirectionNames> {};

class Slider : public Selectable {
  NR_COMPONENT(Slider, Selectable)

 public:
  static void Reflect(TypeBuilder<Slider>& b) {
    b.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("OnDrag", &Slider::OnDrag);
  }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); notifies onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Awake() override;
  void OnPointerDown(Vec2 position) override;
  void OnDrag(Vec2 position);
  bool OnMove(NavDirection d) override;
  void OnLayout() override;

 private:
  float Clamped(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 position);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
};

}  // namespace nr
