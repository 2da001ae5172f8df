#pragma once
// One illustrated panel of a story scene, animated while it is shown: it fades in over `fadeIn`
// seconds, drifts its picture by `drift` canvas pixels and zooms it from `zoomFrom` to `zoomTo`
// over `length` seconds, and fades out over the last `fadeOut` of them. The story's animator
// switches the panels on and off; each time a panel is switched on its motion starts over.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class CanvasGroup;
class RectTransform;

class StoryPanel : public Component {
  NR_COMPONENT(StoryPanel, Component)

 public:
  static void Reflect(TypeBuilder<StoryPanel>& t);

  float fadeIn = 0.8f;
  float fadeOut = 0.6f;
  float length = 6;
  Vec2 drift{};
  float zoomFrom = 1;
  float zoomTo = 1;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  float elapsed() const { return t_; }

 private:
  void Apply();

  CanvasGroup* group_ = nullptr;
  RectTransform* rect_ = nullptr;
  Vec2 home_{};
  float t_ = 0;
};

}  // namespace nr
