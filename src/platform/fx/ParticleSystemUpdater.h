#pragma once
// Steps every enabled ParticleSystem of a scene once per frame, after Update, by the frame's game
// time (a time scale of 0 freezes them). Systems register themselves while enabled; one enabled
// during the pass starts with the next frame.
#include <vector>

#include "platform/core/SceneSystem.h"

namespace nr {

class ParticleSystem;
class Scene;

class ParticleSystemUpdater : public SceneSystem {
 public:
  explicit ParticleSystemUpdater(Scene& scene) : scene_(scene) {}

  void Add(ParticleSystem* ps);
  void Remove(ParticleSystem* ps);
  void AfterUpdate(float dt) override;
  int order() const override { return 110; }  // after animation: an animation event's Emit shows this frame

  Scene& scene() const { return scene_; }

 private:
  Scene& scene_;
  std::vector<ParticleSystem*> systems_;  // null entries are gaps left by removals during a pass
  bool updating_ = false;
  bool gaps_ = false;
};

}  // namespace nr
