#pragma once
// Steps every enabled ParticleSystem of a scene once per frame, after Update, by the frame's game
// time (a time scale of 0 freezes them). Systems register themselves while enabled; one enabled
// during the pass starts with the next frame.
#include "platform/core/SceneSystem.h"
#include "platform/core/StableList.h"

namespace nr {

class ParticleSystem;
class Scene;

class ParticleSystemUpdater : public SceneSystem {
 public:
  explicit ParticleSystemUpdater(Scene& scene) : scene_(scene) {}

  void Add(ParticleSystem* ps) { systems_.Add(ps); }
  void Remove(ParticleSystem* ps) { systems_.Remove(ps); }
  void AfterUpdate(float dt) override;
  int order() const override { return 110; }  // after animation: an animation event's Emit shows this frame

  Scene& scene() const { return scene_; }

 private:
  Scene& scene_;
  StableList<ParticleSystem> systems_;
};

}  // namespace nr
