#pragma once
// Traps built in the test on the flat test map, next to the real hero: an object with the trap's
// component, a box collider (solid or trigger) and, for the parts a trap switches, plain children.
#include <string>

#include "../player/HeroFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PrefStore.h"
#include "player/PlayerHealth.h"

namespace nr::test {

class TrapFixture : public HeroFixture {
 protected:
  void Start(bool godMode = false) {
    prefs().SetInt("GodMode", godMode ? 1 : 0);
    LoadSettled("hero_flat.tmx");
  }

  // An object at `at` with a box of `size` (none when `size` is zero), on `layer`.
  GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false, int layer = 0) {
    GameObject* o = scene().CreateObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition({at.x, at.y, 0});
    if (size.x > 0) {
      auto* box = o->AddComponent<BoxCollider2D>();
      box->SetSize(size);
      box->SetIsTrigger(trigger);
    }
    return o;
  }
  // A trap component on a new object.
  static constexpr int kTrapLayer = 18;  // trap triggers: outside the dash's stopping layer
  template <class T>
  T* Trap(const std::string& name, Vec2 at, Vec2 size = {}, bool trigger = true) {
    return Box(name, at, size, trigger, kTrapLayer)->AddComponent<T>();
  }
  GameObject* Child(GameObject& parent, const std::string& name, Vec2 local = {}) {
    GameObject* o = scene().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition({local.x, local.y, 0});
    return o;
  }
  // A sound source with a clip of its own, so that playing it shows.
  AudioSource* Sound(GameObject& on) {
    auto* source = Child(on, "Sound")->AddComponent<AudioSource>();
    source->clip = rt().resources().Get<AudioClip>("fx/thunder");
    return source;
  }

  int Health() const { return hero->playerHealth->currentHealth; }
  bool Hurt() const { return Health() < 100 || hero->isDieing; }
  static bool Gone(const Ref<GameObject>& o) { return !o; }
  float Now() { return rt().Now(); }
  Vec2 Feet() const { return Pos() - Vec2{0, 0.7f}; }
};

}  // namespace nr::test
