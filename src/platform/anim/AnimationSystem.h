#pragma once
// Advances every enabled Animator of a scene once per frame, after Update, delayed calls and
// routines, by the frame's game time (so a time scale of 0 freezes animation). Animators register
// themselves while enabled; one enabled during the pass starts with the next frame.
#include "platform/core/SceneSystem.h"
#include "platform/core/StableList.h"

namespace nr {

class Animator;
class Scene;

class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene& scene) : scene_(scene) {}

  void Add(Animator* a) { animators_.Add(a); }
  void Remove(Animator* a) { animators_.Remove(a); }
  void AfterUpdate(float dt) override;
  int order() const override { return 100; }  // after tweens, so a tween's change shows this frame

  Scene& scene() const { return scene_; }

 private:
  Scene& scene_;
  StableList<Animator> animators_;
};

}  // namespace nr
