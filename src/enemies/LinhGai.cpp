/*
 * Stops and releases the shield soldier by changing `speed` and `speedFollow`: each shield move
 * sets both to zero and books DiTiep, which restores the copies saved in Start. `up` holds the
 * shield's state and keeps a move from being repeated. The first chase step or a shuriken lowers
 * the shield, and NangKhien raises it after a delay.
 */
#include "enemies/LinhGai.h"

#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void LinhGai::Reflect(TypeBuilder<LinhGai>& t) {
  t.Field("speedtg", &LinhGai::speedtg)
      .Field("speedFollowtg", &LinhGai::speedFollowtg)
      .Field("bodyDestroy", &LinhGai::bodyDestroy)
      .Field("speak", &LinhGai::speak)
      .Field("up", &LinhGai::up)
      .Method("HaKhien", &LinhGai::HaKhien)
      .Method("NangKhien", &LinhGai::NangKhien)
      .Method("NangSauTime", &LinhGai::NangSauTime)
      .Method("DiTiep", &LinhGai::DiTiep)
      .Method("StopAni", &LinhGai::StopAni);
}

void LinhGai::Start() {
  FootSoldier::Start();
  // These copies must be taken before the first HaKhien, or DiTiep would restore zeros and leave
  // him standing.
  speedtg = speed;
  speedFollowtg = speedFollow;
  if (anim) anim->SetBool("Up", true);
}

void LinhGai::FixedUpdate() {
  if (EnemyDead) return;
  FootSoldier::FixedUpdate();
}

void LinhGai::OnWake() {
  // OnDormant sets `up` to true without telling the Animator, so the two are brought back in step
  // here.
  if (anim) anim->SetBool("Up", up);
}

void LinhGai::DiXien() {
  if (speak) {
    speak = false;
    HaKhien();
    if (mainEvent) mainEvent->EnemyXienKK();
  }
  Charge();
}

void LinhGai::OnShurikenHit() {
  HaKhien();
  // With the soldier at x 4 and the hero at 9 this is true: he heads for boderOutR if he sees the
  // hero, otherwise for boderInR.
  const bool right = Pos().x <= PlayerPos().x;
  if (canSeePlayer) target = right ? boderOutR : boderOutL;
  else target = right ? boderInR : boderInL;
}

void LinhGai::HaKhien() {
  if (!up) return;
  speed = speedFollow = 0;
  if (anim) {
    anim->SetBool("Up", false);
    anim->SetTrigger("Action");
  }
  up = false;
  Invoke("DiTiep", kLowerPause);
}

void LinhGai::NangKhien() { Invoke("NangSauTime", kRaiseDelay); }

void LinhGai::NangSauTime() {
  // Tested when the delay is over, not when the raise is ordered, so two NangKhien calls close
  // together raise the shield once.
  if (up) return;
  speed = speedFollow = 0;
  if (anim) {
    anim->SetBool("Up", true);
    anim->SetTrigger("Action");
  }
  up = true;
  Invoke("DiTiep", kRaisePause);
}

void LinhGai::DiTiep() {
  speed = speedtg;
  speedFollow = speedFollowtg;
}

void LinhGai::iDied() {
  if (PlayerScript) PlayerScript->NinjaKilledEnemyNoRw(transform().position());
  if (anim) {
    anim->SetBool("Died", true);
    anim->SetTrigger("Die");
  }
  // Without colliders nothing would hold the corpse up, so its gravity goes too.
  if (Rigidbody2D* body = Body()) body->SetGravityScale(0);
  DisableColliders();
  Invoke("StopAni", kFreezeAfterDeath);
  for (const Ref<GameObject>& part : bodyDestroy)
    if (GameObject* p = part.get()) scene().Destroy(p, kRemoveAfterDeath);
}

void LinhGai::StopAni() {
  if (anim) anim->SetEnabled(false);
  if (Rigidbody2D* body = Body()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

}  // namespace nr
