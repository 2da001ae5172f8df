#pragma once
// A bear trap. The hero stepping into its trigger springs it once: it holds him fast for timeHold
// seconds ("TrapHold") and follows him while he is held, then breaks open and is removed 3 s later.
// A shielded hero, or one dashing with the dash skill at its top level, breaks it unharmed; a hero
// who dies in it breaks it at once. Its animator plays "Hit" when it snaps and "Break" when it opens.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace nr {

class Animator;
class NinjaMovementScript;

class TrapBayGau : public Component {
  NR_COMPONENT(TrapBayGau, Component)

 public:
  static void Reflect(TypeBuilder<TrapBayGau>& t);

  static constexpr float kRemoveDelay = 3;

  float timeHold = 2;
  Ref<Animator> anim;
  bool actived = false;
  Ref<GameObject> player;
  Ref<NinjaMovementScript> ninjaScript;
  bool br = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Break();
  void RemoveLater();
  void FollowPlayer();
  Routine Release();
};

}  // namespace nr
