/*
 * Polls the animator late in each frame and loads the next scene once the watched state has been
 * seen and then left.
 */
#include "level/endstory.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace nr {

void endstory::Reflect(TypeBuilder<endstory>& t) { t.Field("stateName", &endstory::stateName); }

void endstory::Start() { animator_ = GetComponent<Animator>(); }

void endstory::LateUpdate() {
  if (done_ || !animator_ || stateName.empty()) return;
  const bool in = animator_->IsInState(stateName);
  if (in) {
    entered_ = true;
  } else if (entered_) {
    // Needs entered_ first, so states played before the watched one do not end the story.
    done_ = true;
    runtime().LoadScene(kNextScene);
  }
}

}  // namespace nr
