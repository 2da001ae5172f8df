#pragma once
// A harmless flier that crosses the screen leftward carrying a health pickup (shown at Chin). Any
// blow ("Hit", "Hit2", "DashOver") switches its collider off, hides the carried pickup, drops a
// copy of CucMau at Pos and sends it climbing away; a second blow finds the collider off. It
// removes itself once it is more than 25 units left of the hero. Its object switches off at start; the
// scene switches it on.
#include "platform/core/Component.h"

namespace nr {

class Prefab;

class HPFlyDrogon : public Component {
  NR_COMPONENT(HPFlyDrogon, Component)

 public:
  static void Reflect(TypeBuilder<HPFlyDrogon>& t);

  float flySpeed = 3;
  Prefab* CucMau = nullptr;
  Ref<GameObject> Pos;
  Ref<GameObject> Chin;
  Ref<GameObject> player;
  bool flyUp = false;
  static constexpr float kBehind = 25;

  void Start() override;
  void Update() override;
  void Hit();
  void Hit2() { Hit(); }
  void DashOver() { Hit(); }
};

}  // namespace nr
