/*
 * Passes the frame's game time to each registered animator's Advance.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"

namespace nr {

void AnimationSystem::AfterUpdate(float dt) {
  animators_.ForEach([dt](Animator& a) { a.Advance(dt); });
}

}  // namespace nr
