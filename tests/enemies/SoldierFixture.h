#pragma once
// A flat test barracks (tests/data/enemies/barracks.tmx): ground from x 0 to 90, the hero at the
// left, and one inactive copy of every soldier, container and pickup prefab under "Templates".
// Spawn copies a template to a spot, gives a soldier its four border markers and wakes it; the
// hero can be parked anywhere. The hero's shield from the start of the level is switched off.
#include <stdexcept>
#include <string>

#include "GameFixture.h"
#include "effects/EffectController.h"
#include "enemies/FootSoldier.h"
#include "level/MainEventsLog.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"
#include "player/PlayerHealth.h"

namespace nr::test {

struct Borders {
  float inL, inR, outL, outR;
};

class SoldierFixture : public GameFixture {
 protected:
  static constexpr float kGroundY = 1.75f;  // a soldier's or the hero's centre standing on the ground

  void SetUp() override {
    LoadTestFile("enemies/barracks.tmx", "Barracks", 61);
    heroObject = scene().FindWithTag("Player");
    ASSERT_TRUE(heroObject);
    hero = heroObject->GetComponent<NinjaMovementScript>();
    health = heroObject->GetComponent<PlayerHealth>();
    hub = Get<MainEventsLog>("MainEventLog");
    effects = scene().FindWithTag("Effect")->GetComponent<EffectController>();
    ASSERT_TRUE(hero && health && hub && effects);
    Seconds(MainEventsLog::kFadeSeconds + 0.1);
    Unshield();
  }

  // Content faults (a missing sprite, a broken reference) are logged as error events.
  void TearDown() override {
    for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  }

  void Unshield() {
    hero->tgbv = 0;
    hero->BVed = false;
  }
  void Shield() { hero->tgbv = rt().Now() + 1000; }
  // Lots of health, so that repeated blows can be counted without a death.
  void Toughen(int hp = 100000) { health->currentHealth = health->startingHealth = hp; }

  void PlaceHero(float x, float y = kGroundY) {
    auto* body = heroObject->GetComponent<Rigidbody2D>();
    body->SetPosition({x, y});
    body->SetVelocity({0, 0});
  }

  GameObject* Marker(const std::string& name, float x) {
    GameObject* m = scene().CreateObject(name);
    m->transform().SetPosition({x, kGroundY, 0});
    return m;
  }

  // A copy of the template `name` at (x, y), active.
  GameObject* SpawnObject(const std::string& name, float x, float y = kGroundY) {
    GameObject* tpl = Find("Templates/" + name);
    if (!tpl) throw std::runtime_error("no template " + name);
    GameObject* copy = scene().Instantiate(*tpl, Vec3{x, y, 0}, 0.0f);
    copy->SetActive(true);
    return copy;
  }

  template <class T>
  T* Spawn(const std::string& name, float x, Borders b) {
    T* s = SpawnObject(name, x)->GetComponent<T>();
    if (!s) return nullptr;
    s->boderInL = Marker("inL", b.inL);
    s->boderInR = Marker("inR", b.inR);
    s->boderOutL = Marker("outL", b.outL);
    s->boderOutR = Marker("outR", b.outR);
    return s;
  }

  // Counts the hero's health losses over `frames` frames.
  int HealthLosses(int frames) {
    int losses = 0, last = health->currentHealth;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (health->currentHealth < last) ++losses;
      last = health->currentHealth;
    }
    return losses;
  }

  GameObject* heroObject = nullptr;
  NinjaMovementScript* hero = nullptr;
  PlayerHealth* health = nullptr;
  MainEventsLog* hub = nullptr;
  EffectController* effects = nullptr;
};

}  // namespace nr::test
