#pragma once
// Draws a Skeleton on its object and plays one of its animations on game time: each frame it
// poses the skeleton at the animation's time and draws the slots in order, each attachment's
// sprite placed by its bone. A time scale of 0 (or pausing the game) holds the pose.
#include <memory>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/render/Renderable.h"

namespace nr {

class SkeletonRenderer : public Renderable {
  NR_COMPONENT(SkeletonRenderer, Renderable)

 public:
  static void Reflect(TypeBuilder<SkeletonRenderer>& b);

  SkeletonData* skeletonDataSource = nullptr;
  std::string initialSkin;       // empty: the default skin
  std::string animationName;     // played from start-up; empty: the setup pose
  bool loop = true;
  float timeScale = 1;
  Color color{1, 1, 1, 1};

  // Null until the component has woken with skeleton data.
  Skeleton* skeleton() const { return skeleton_.get(); }
  // Plays `name` from its start; false (and no change) for an unknown animation.
  bool SetAnimation(const std::string& name, bool loopIt);
  const SkeletonAnimation* animation() const { return animation_; }
  float animationTime() const { return time_; }

  void Awake() override;
  void Update() override;
  void Draw(DrawList& out) const override;

 private:
  std::unique_ptr<Skeleton> skeleton_;
  const SkeletonAnimation* animation_ = nullptr;
  float time_ = 0;
};

}  // namespace nr
