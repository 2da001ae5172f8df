/*
 * Runs the gate as a cycle around the open flag: a contact sets it, and TriggerOn clears it some
 * time after the closing animation has reported its end. While the flag is set, further contacts
 * are ignored, including those made while the gate is shutting.
 */
#include "level/CongBoss.h"

#include "level/LandmarkContacts.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void CongBoss::Reflect(TypeBuilder<CongBoss>& t) {
  t.Field("open", &CongBoss::open)
      .Field("anim", &CongBoss::anim)
      .Field("TimeToClose", &CongBoss::TimeToClose)
      .Field("active", &CongBoss::active)
      .Method("Close", &CongBoss::Close)
      .Method("Closed", &CongBoss::Closed)
      .Method("TriggerOn", &CongBoss::TriggerOn)
      .Method("Active", &CongBoss::Active);
}

void CongBoss::Start() {
  anim = GetComponent<Animator>();
  open = false;
  active = false;
}

void CongBoss::Active() {
  anim->SetTrigger("Close");
  active = true;
}

void CongBoss::OnTriggerEnter2D(Collider2D& other) {
  if (open || !IsPlayer(other)) return;
  open = true;
  anim->SetTrigger("Open");
  // Before the fight no closing is scheduled, so open stays set until Active shuts the gate and
  // the Closed event follows.
  if (active) Invoke("Close", TimeToClose);
}

void CongBoss::Close() { anim->SetTrigger("Close"); }

void CongBoss::Closed() { Invoke("TriggerOn", kRearmDelay); }

void CongBoss::TriggerOn() { open = false; }

}  // namespace nr
