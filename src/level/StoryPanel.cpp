/*
 * Drives alpha, position and zoom from one clock, `t_`, which OnEnable resets and Update advances.
 * Both then call Apply, which recomputes the whole pose from that time.
 */
#include "level/StoryPanel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace nr {

void StoryPanel::Reflect(TypeBuilder<StoryPanel>& t) {
  t.Field("fadeIn", &StoryPanel::fadeIn)
      .Field("fadeOut", &StoryPanel::fadeOut)
      .Field("length", &StoryPanel::length)
      .Field("drift", &StoryPanel::drift)
      .Field("zoomFrom", &StoryPanel::zoomFrom)
      .Field("zoomTo", &StoryPanel::zoomTo);
}

void StoryPanel::Awake() {
  group_ = GetComponent<CanvasGroup>();
  rect_ = GetComponent<RectTransform>();
  // Drift is added to this resting position, not to the current one, so replays do not creep.
  if (rect_) home_ = rect_->anchoredPosition;
}

void StoryPanel::OnEnable() {
  t_ = 0;
  // Applied at once so the panel does not appear in the pose its last run ended in.
  Apply();
}

void StoryPanel::Update() {
  t_ += runtime().time().deltaTime;
  Apply();
}

void StoryPanel::Apply() {
  const float k = length > 0 ? std::clamp(t_ / length, 0.0f, 1.0f) : 1.0f;
  if (group_) {
    float a = fadeIn > 0 ? std::min(1.0f, t_ / fadeIn) : 1.0f;
    // The lower fade wins: with the defaults, 5.7 seconds gives 0.3 / 0.6 = 0.5, and from 6
    // seconds on alpha stays 0.
    if (fadeOut > 0 && length > 0) a = std::min(a, std::max(0.0f, (length - t_) / fadeOut));
    group_->alpha = a;
  }
  if (rect_) rect_->anchoredPosition = {home_.x + drift.x * k, home_.y + drift.y * k};
  const float zoom = zoomFrom + (zoomTo - zoomFrom) * k;
  transform().SetLocalScale({zoom, zoom, 1});
}

}  // namespace nr
