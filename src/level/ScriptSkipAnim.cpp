/*
 * Two paths meet in `leaving_`: a coroutine that reveals the skip button after a delay, and the
 * exit that loads the next scene. Once the exit has begun, the reveal does nothing.
 */
#include "level/ScriptSkipAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"

namespace nr {

void ScriptSkipAnim::Reflect(TypeBuilder<ScriptSkipAnim>& t) {
  t.Field("SkipBtn", &ScriptSkipAnim::SkipBtn)
      .Field("loadingPanel", &ScriptSkipAnim::loadingPanel)
      .Method("FinishStoryAnimation", &ScriptSkipAnim::FinishStoryAnimation);
}

void ScriptSkipAnim::Start() {
  if (GameObject* button = SkipBtn.get()) button->SetActive(false);
  StartCoroutine(ShowSkipLater());
}

Routine ScriptSkipAnim::ShowSkipLater() {
  co_await WaitForSeconds(kShowDelay);
  // The check comes after the wait because the story may have been left during those five seconds.
  if (GameObject* button = SkipBtn.get(); button && !leaving_) button->SetActive(true);
}

void ScriptSkipAnim::FinishStoryAnimation() {
  if (leaving_) return;
  // Set before the load, so a tap and the animation's end cannot both start one.
  leaving_ = true;
  if (GameObject* button = SkipBtn.get()) button->SetActive(false);
  if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
  runtime().LoadScene(kNextScene);
}

}  // namespace nr
