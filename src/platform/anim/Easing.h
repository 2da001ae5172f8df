#pragma once
// Easing curves for tweens: each maps progress 0..1 to an eased fraction that is 0 at 0 and 1 at 1.
// Back and Elastic curves leave 0..1 on the way (overshoot); the others stay inside it.
#include <string_view>

namespace nr {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// The eased fraction at progress t (clamped to 0..1).
float EaseValue(Ease ease, float t);

// Names as content writes them: "Linear", "OutQuad", "InOutSine" (case-insensitive; an optional
// "ease" prefix is accepted, so "easeOutQuad" works too).
bool ParseEase(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

}  // namespace nr
