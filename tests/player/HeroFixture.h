#pragma once
// Scenario tests of the hero on small test maps (tests/data/levels/hero_*.tmx, built on the game's
// level base): the real hero prefab, real physics, scripted keys and fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

class HeroFixture : public GameFixture {
 protected:
  static constexpr float kStep = 0.02f;

  // Loads a map; the hero's start-up runs with the first frame.
  void Load(const std::string& map) {
    LoadTestFile("levels/" + map);
    heroObject = scene().FindWithTag("Player");
    ASSERT_TRUE(heroObject) << map << " has no hero";
    hero = heroObject->GetComponent<NinjaMovementScript>();
    body = heroObject->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(hero && body);
  }

  // Loads a map and lets the opening walk-in end with the hero standing still on the ground.
  void LoadSettled(const std::string& map) {
    Load(map);
    if (HasFatalFailure()) return;
    Seconds(MainEventsLog::kFadeSeconds + 0.1);
    ASSERT_FALSE(hero->Btn_Right_bool) << "the walk-in has ended";
    WaitUntil([&] { return hero->IsGrounded; }, 2.0);
    Steps(2);
    ASSERT_TRUE(hero->IsGrounded);
  }

  // Runs frames until exactly `n` more physics steps have run (a 1/60 s frame holds at most one).
  void Steps(int n) {
    const double target = rt().time().fixedTime + n * kStep - 1e-6;
    while (rt().time().fixedTime < target) Frames(1);
  }

  // Runs frames until `done` holds or `seconds` have passed; returns whether it held.
  template <class F>
  bool WaitUntil(F&& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // A jump press read from the keyboard in the next frame's update.
  void PressJump() { Tap("Space"); }

  // Moves the hero at once, at rest.
  void Teleport(Vec2 p) {
    body->SetPosition(p);
    body->SetVelocity({0, 0});
  }

  Vec2 Pos() const { return heroObject->transform().position().xy(); }
  Vec2 Vel() const { return body->velocity(); }

  GameObject* heroObject = nullptr;
  NinjaMovementScript* hero = nullptr;
  Rigidbody2D* body = nullptr;
};

}  // namespace nr::test
