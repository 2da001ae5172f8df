/*
 * Replays scripted events into the running game. Feed takes what is due from the script and passes
 * each event to Apply, which queues keys and touches on the input state, answers a waiting ad, or
 * finds an object and sends it a message. An event with no target is logged with its script line
 * and dropped.
 */
#include "app/ScriptDriver.h"

#include "app/GameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr::app {

void ScriptDriver::Feed() {
  script_.TakeDue(game_.runtime().time().unscaledTime, [&](const ScriptEvent& e) { Apply(e); });
}

void ScriptDriver::Apply(const ScriptEvent& e) {
  Runtime& rt = game_.runtime();
  const std::string where = "input script line " + std::to_string(e.line) + ": ";
  switch (e.kind) {
    case ScriptEvent::Key:
      game_.input().QueueKey(e.name, e.down);
      return;
    case ScriptEvent::TouchEv:
      game_.input().QueueTouch(e.finger, e.phase, e.position);
      return;
    case ScriptEvent::Ad:
      if (!game_.ads().Answer(e.name == "completed")) rt.LogError(where + "no rewarded video is waiting for an answer");
      return;
    case ScriptEvent::Click:
    case ScriptEvent::Call: {
      Scene* s = rt.scene();
      GameObject* go = nullptr;
      if (s) {
        // A path match wins, then for calls a tag, then a name, so a call to "Player" prefers the
        // object with that tag over one merely named so.
        go = s->FindByPath(e.name);
        if (!go && e.kind == ScriptEvent::Call) go = s->FindWithTagAny(e.name);
        if (!go) go = s->FindAny(e.name);
      }
      if (!go) {
        rt.LogError(where + "no object \"" + e.name + "\"");
        return;
      }
      if (e.kind == ScriptEvent::Click) {
        // Buttons answer "Click" the way a pointer click would (interactable and active only).
        go->SendMessage("Click", {}, SendMessageOptions::RequireReceiver);
      } else {
        Value arg = e.hasArg ? ParseValueWord(e.arg) : Value{};
        go->SendMessage(e.method, arg, SendMessageOptions::RequireReceiver);
      }
      return;
    }
  }
}

}  // namespace nr::app
