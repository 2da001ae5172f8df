#pragma once
// The hero's pickup collector. A pickup is known by its tag when its collider enters the hero's:
// "Money" and "TienTo" (small and big coins), "BV" (shield orb), "Soul" (a life), "DM" (diamond)
// and "Scroll". The collector calls the hero's pickup operation, who shows the effect and tells the
// hub, and removes the pickup. Anything else is left alone.
#include "platform/core/Component.h"

namespace nr {

class NinjaMovementScript;

class Bonus : public Component {
  NR_COMPONENT(Bonus, Component)

 public:
  static void Reflect(TypeBuilder<Bonus>& t);
  Ref<NinjaMovementScript> mainScript;
  void OnTriggerEnter2D(Collider2D& coll) override;
};

}  // namespace nr
