#pragma once
// Truc1 with its real hub, HUD and sounds: prefs can be set before the level's first frame runs the
// start-up, and the sounds a hub source played can be counted.
#include <string>

#include "GameFixture.h"
#include "Lessons.h"
#include "level/MainEventsLog.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

class HubFixture : public GameFixture {
 protected:
  // Loads Truc1 and runs its first frame (creation and start-up); `before` may set prefs first.
  // The lessons are seen already.
  template <class F>
  void Start(F&& before) {
    SeeAllLessons(prefs());
    before(prefs());
    LoadScene("Truc1");
    hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
    ASSERT_TRUE(hub);
    Frames(1);
  }
  void Start() {
    Start([](PrefStore&) {});
  }

  // Sounds played so far on the hub's child source `source` ("JumpVoice"), or with clip `clip`.
  size_t Sounds(const std::string& source) {
    size_t n = 0;
    for (const auto& e : game.runtime().events().events())
      if (e["kind"] == "sound" && e["source"] == "MainEventLog/" + source) ++n;
    return n;
  }
  std::string LastClip(const std::string& source) {
    std::string clip;
    for (const auto& e : game.runtime().events().events())
      if (e["kind"] == "sound" && e["source"] == "MainEventLog/" + source) clip = e["clip"];
    return clip;
  }
  std::string TextAt(const std::string& path) {
    Text* t = Get<Text>(path);
    return t ? t->text : "<no text at " + path + ">";
  }

  NinjaMovementScript* hero() { return scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>(); }

  MainEventsLog* hub = nullptr;
};

}  // namespace nr::test
