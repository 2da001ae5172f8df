#pragma once
// The hero on the flat test map with the level base's hub, camera and effects: hits, deaths,
// rebirths and the calls of level objects.
#include <string>

#include "../player/HeroFixture.h"
#include "platform/store/PrefStore.h"
#include "player/PlayerHealth.h"

namespace nr::test {

class LifeFixture : public HeroFixture {
 protected:
  // The flat map as a level of `buildIndex`, settled, with god mode as given.
  void Start(int buildIndex = 5, bool godMode = false) {
    prefs().SetInt("GodMode", godMode ? 1 : 0);
    LoadTestFile("levels/hero_flat.tmx", "Test", buildIndex);
    heroObject = scene().FindWithTag("Player");
    ASSERT_TRUE(heroObject);
    hero = heroObject->GetComponent<NinjaMovementScript>();
    body = heroObject->GetComponent<Rigidbody2D>();
    Seconds(MainEventsLog::kFadeSeconds + 0.1);
    WaitUntil([&] { return hero->IsGrounded; }, 2.0);
    hub = hero->MainEventsLog_script.get();
    ASSERT_TRUE(hub);
  }

  int Health() const { return hero->playerHealth->currentHealth; }
  float Now() { return rt().Now(); }

  size_t Sounds(const std::string& source) {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "sound" && e["source"] == source) ++n;
    return n;
  }
  std::string LastClip(const std::string& source) {
    std::string clip;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "sound" && e["source"] == source) clip = e["clip"];
    return clip;
  }

  MainEventsLog* hub = nullptr;
};

}  // namespace nr::test
