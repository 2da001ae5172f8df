/*
 * Hides the zone's sprite at start and reports collisions with the hero to his movement script,
 * which is looked up by tag when the reference is unset and then kept for later contacts.
 */
#include "level/KillZone.h"

#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Renderable.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void KillZone::Reflect(TypeBuilder<KillZone>& t) {
  t.Field("MyMeshrenderer", &KillZone::MyMeshrenderer).Field("NinjaScript", &KillZone::NinjaScript);
}

void KillZone::Start() {
  if (Renderable* r = MyMeshrenderer.get()) r->SetEnabled(false);
}

void KillZone::OnCollisionEnter2D(const Collision2D& contact) {
  if (!IsPlayer(contact)) return;
  if (!NinjaScript) {
    GameObject* hero = scene().FindWithTag(kPlayerTag);
    NinjaScript = hero ? hero->GetComponent<NinjaMovementScript>() : nullptr;
  }
  NinjaScript->NinjaDiesKillZone();
}

}  // namespace nr
