/*
 * Handles the hero's first contact in one pass: latch, tell the hero, disable the collider,
 * trigger the animation, plant the marker. The action flag guards that pass, and Start clears it
 * whatever value the field was given. The marker comes last, so failing to create it does not undo
 * the respawn point.
 */
#include "level/Checkpoint.h"

#include "level/LandmarkContacts.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void Checkpoint::Reflect(TypeBuilder<Checkpoint>& t) {
  t.Field("myPrefab", &Checkpoint::myPrefab).Field("anim", &Checkpoint::anim).Field("action", &Checkpoint::action);
}

void Checkpoint::Start() {
  anim = GetComponent<Animator>();
  action = false;
}

void Checkpoint::Update() {
  if (Animator* a = anim.get()) a->SetTrigger("Hit2");
}

void Checkpoint::OnTriggerEnter2D(Collider2D& other) {
  if (action || !IsPlayer(other)) return;
  // Set before the rest, so a second contact in the same step returns at the top.
  action = true;
  // The hero's controller sits on the object that carries the tag.
  if (auto* ninja = other.gameObject().GetComponent<NinjaMovementScript>())
    ninja->EnterCheckPoint(transform().position());
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  if (Animator* a = anim.get()) a->SetTrigger("Hit");
  PlantMarker();
}

void Checkpoint::PlantMarker() {
  myPrefab = runtime().resources().Get<Prefab>(kMarkerTemplate);
  GameObject* marker = InstantiateTemplate(*this, myPrefab, kMarkerTemplate, &transform());
  if (!marker) return;
  // The marker is a child of the post, so its place is relative: for an unrotated, unscaled post
  // at (10, 2) it stands at (10.19, 2.79).
  marker->transform().SetLocalPosition(kMarkerPosition);
  marker->transform().SetLocalScale(kMarkerScale);
}

}  // namespace nr
