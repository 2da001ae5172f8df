#pragma once
// A per-scene engine service (physics world, animation, audio, rendering...) that takes part in the
// frame. Backends live in their own modules and register a factory with the runtime.
namespace nr {

class Component;
class Scene;
class Transform;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void AfterLoad() {}           // the scene's content has been built and awoken
  virtual void BeforeFrame() {}         // input, before any fixed step
  virtual void FixedStep(float) {}      // after every FixedUpdate pass (physics steps here)
  virtual void AfterUpdate(float) {}    // after Update, delayed calls and routines (animation)
  virtual void AfterLateUpdate() {}     // rendering
  virtual void EndFrame() {}
  virtual int order() const { return 0; }  // systems run in ascending order within a phase
  // For the scene's transform listener: `t` (and so its subtree) moved, or its object's layer
  // changed, and t asked to be heard (TransformHearing).
  virtual void TransformMoved(Transform&) {}
  // For the same listener: `c`'s FixedUpdate was parked and runs again (ProximityWake).
  virtual void FixedUpdateUnparked(Component&) {}
};

}  // namespace nr
