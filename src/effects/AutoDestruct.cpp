/*
 * OnEnable starts a coroutine that polls AnyAlive, hides or removes the object once, and then
 * ends.
 */
#include "effects/AutoDestruct.h"

#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"

namespace nr {

void AutoDestruct::Reflect(TypeBuilder<AutoDestruct>& t) { t.Field("Deactive", &AutoDestruct::Deactive); }

void AutoDestruct::OnEnable() { StartCoroutine(CheckIfAlive()); }

bool AutoDestruct::AnyAlive() {
  systems_.clear();
  gameObject().GetComponentsInChildren<ParticleSystem>(systems_, true);
  for (const ParticleSystem* ps : systems_)
    if (ps->IsAlive()) return true;
  return false;
}

Routine AutoDestruct::CheckIfAlive() {
  if (!GetComponent<ParticleSystem>()) co_return;
  while (true) {
    // The wait comes before the first look, so even an effect with no live particles stays for one
    // interval.
    co_await WaitForSeconds(kCheckSeconds);
    if (!GetComponent<ParticleSystem>() || AnyAlive()) continue;
    if (Deactive) gameObject().SetActive(false);
    else scene().Destroy(&gameObject());
    co_return;
  }
}

}  // namespace nr
