/*
 * Chooses a target opacity from the last used input device each frame and moves the canvas group's
 * alpha towards it.
 */
#include "level/TouchControlsDisplay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace nr {

void TouchControlsDisplay::Start() {
  group_ = GetComponent<CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
  group_->alpha = showAtStart ? 1.0f : 0.0f;
}

void TouchControlsDisplay::Update() {
  const Input* input = runtime().GetService<Input>();
  if (!input || !group_) return;
  const InputDevice d = input->lastDevice();
  // Before any input the device is None and showAtStart decides, which agrees with the alpha set
  // in Start, so nothing fades on the first frame.
  const bool show = d == InputDevice::Touch || (d == InputDevice::None && showAtStart);
  // Unscaled: the controls also follow the device while the game is paused.
  const float step = fadeSpeed * runtime().time().unscaledDeltaTime;
  group_->alpha = math::MoveTowards(group_->alpha, show ? 1.0f : 0.0f, step);
}

}  // namespace nr
