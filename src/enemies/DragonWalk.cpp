/*
 * Runs a patrolling dragon from FixedUpdate. Each step settles in turn whether the hero is near,
 * whether the dragon is dead and whether an attack is under way, then chooses between patrol
 * (DiTuan) and chase (DiXien). canSeePlayer carries that choice from step to step, and dir gives
 * both the sprite's facing and the direction of the rays. DiXien only starts an attack: the blow
 * falls when the clip calls Xien, and EndAttack lets the dragon move again.
 */
#include "enemies/DragonWalk.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "level/LandmarkContacts.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProximityWake.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void DragonWalk::Reflect(TypeBuilder<DragonWalk>& t) {
  t.Field("boderInL", &DragonWalk::boderInL)
      .Field("boderInR", &DragonWalk::boderInR)
      .Field("boderOutL", &DragonWalk::boderOutL)
      .Field("boderOutR", &DragonWalk::boderOutR)
      .Field("speed", &DragonWalk::speed)
      .Field("speedFollow", &DragonWalk::speedFollow)
      .Field("hp", &DragonWalk::hp)
      .Field("watchDistance", &DragonWalk::watchDistance)
      .Field("attackDistance", &DragonWalk::attackDistance)
      .Field("PlayerScript", &DragonWalk::PlayerScript)
      .Field("mainEvent", &DragonWalk::mainEvent)
      .Field("EnemyDead", &DragonWalk::EnemyDead)
      .Field("canSeePlayer", &DragonWalk::canSeePlayer)
      .Field("attacking", &DragonWalk::attacking)
      .Field("startPoint", &DragonWalk::startPoint)
      .Field("anim", &DragonWalk::anim)
      .Field("MySpriteOBJ", &DragonWalk::MySpriteOBJ)
      .Field("MySpriteOriginalScale", &DragonWalk::MySpriteOriginalScale)
      .Field("player", &DragonWalk::player)
      .Field("target", &DragonWalk::target)
      .Field("dir", &DragonWalk::dir)
      .Field("layer", &DragonWalk::layer)
      .Field("attackingTime", &DragonWalk::attackingTime)
      .Field("crit", &DragonWalk::crit)
      .Field("speak", &DragonWalk::speak)
      .Field("active", &DragonWalk::active)
      .Method("DiTuan", &DragonWalk::DiTuan)
      .Method("DiXien", &DragonWalk::DiXien)
      .Method("Xien", &DragonWalk::Xien)
      .Method("EndAttack", &DragonWalk::EndAttack)
      .Method("Hit", &DragonWalk::Hit)
      .Method("Hit2", &DragonWalk::Hit2)
      .Method("DashOver", &DragonWalk::DashOver)
      .Method("Exp", &DragonWalk::Exp)
      .Method("iDied", &DragonWalk::iDied);
}

void DragonWalk::Start() {
  hp = kStartHp;
  player = scene().FindWithTag("Player");
  PlayerScript = FindHero(scene());
  mainEvent = FindHub(scene());
  // Copied once, so a later change in the hub does not reach this dragon; without a hub the field
  // keeps its own value.
  if (mainEvent) crit = mainEvent->crit;
  KeepBordersInPlace();
  target = boderInL;
  // Must be read before Face, which passes it to FaceSprite as the original scale.
  if (MySpriteOBJ) MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
  Face(true);
}

// The prefab carries default borders as its own children; left there they would walk along with
// the dragon, which would then never reach one and turn. They stay where the level put them.
void DragonWalk::KeepBordersInPlace() {
  for (const Ref<GameObject>* border : {&boderInL, &boderInR, &boderOutL, &boderOutR}) {
    GameObject* b = border->get();
    if (!b) continue;
    // Climbs the whole parent chain, so a border nested deeper under the dragon is found as well.
    for (Transform* t = b->transform().parent(); t; t = t->parent()) {
      if (t != &transform()) continue;
      b->transform().SetParent(transform().parent(), true);
      break;
    }
  }
}

void DragonWalk::Face(bool right) {
  dir = {right ? 1.0f : -1.0f, 0};
  if (MySpriteOBJ) FaceSprite(*MySpriteOBJ, MySpriteOriginalScale, right);
}

// Turns only when x lies behind the dragon; at exactly x it keeps its facing.
void DragonWalk::TurnToward(float x) {
  const float own = transform().position().x;
  if (FacingRight() && own > x) Face(false);
  if (!FacingRight() && own < x) Face(true);
}

void DragonWalk::FixedUpdate() {
  if (!player || !PlayerScript) return;
  auto* body = GetComponent<Rigidbody2D>();
  const Vec3 here = transform().position(), hero = player->transform().position();
  // With the hero at x 100 the dragon is awake from 65 to 135, ends included; height does not
  // count.
  if (here.x < hero.x - kActivityWindow || here.x > hero.x + kActivityWindow) {
    if (active) {
      active = false;
      if (body) body->SetIsKinematic(true);
      if (anim) {
        anim->SetEnabled(false);
        anim->gameObject().SetActive(false);
      }
    }
    // Dormant: nothing to do until the hero comes within the window, so the step skips this
    // dragon until then (damage messages still reach it).
    scene().proximityWake().Park(*this, *player, kActivityWindow);
    return;
  }
  if (!active) {
    active = true;
    if (anim) anim->gameObject().SetActive(true);
    // A dead dragon is shown again, but its animator stays off and its body kinematic.
    if (!EnemyDead) {
      if (anim) anim->SetEnabled(true);
      if (body) body->SetIsKinematic(false);
    }
  }
  // The dragon moves by SetPosition, so speed picked up from physics is cleared on each waking
  // step, for a dead body too.
  if (body) body->SetVelocity({0, 0});
  if (EnemyDead) return;
  // While isTransing is set the chase is dropped and the patrol goes on. This comes before the
  // attacking test, so an attack under way does not hold the dragon still here.
  if (PlayerScript->isTransing) {
    if (canSeePlayer) {
      canSeePlayer = false;
      if (anim) anim->SetBool("Follow", false);
    }
    DiTuan();
    return;
  }
  if (attacking) return;
  // Both outer borders are needed and the hero must be strictly between them; if one is missing
  // there is no chase.
  const bool inBand = boderOutL && boderOutR && hero.x > boderOutL->transform().position().x &&
                      hero.x < boderOutR->transform().position().x && hero.y < kWatchCeiling;
  if (inBand) {
    const Vec2 eye = startPoint ? startPoint->transform().position().xy() : here.xy();
    if (canSeePlayer) {
      // The chase step comes before the sight test, so the dragon still takes one step toward the
      // hero in the update where it loses him.
      DiXien();
      const RaycastHit2D line = Physics2D::Linecast(scene(), eye, hero.xy(), layer, QueryTriggers::Ignore);
      // A line that hits nothing keeps the chase going; only something other than the hero in the
      // way ends it.
      if (line && !HitsPlayer(line)) {
        canSeePlayer = false;
        if (anim) anim->SetBool("Follow", false);
      }
      return;
    }
    // Noticing the hero takes a ray along dir, so he goes unseen behind the dragon or beyond
    // watchDistance. Once the chase is on, the line above goes straight to him instead.
    if (HitsPlayer(SolidRay(scene(), eye, dir, watchDistance, layer))) {
      // The chase starts with the next step; this one still patrols.
      canSeePlayer = true;
      if (anim) anim->SetBool("Follow", true);
    }
    DiTuan();
    return;
  }
  if (canSeePlayer) {
    canSeePlayer = false;
    if (anim) anim->SetBool("Follow", false);
  }
  DiTuan();
}

void DragonWalk::DiTuan() {
  if (!target || !boderInL || !boderInR) return;
  const Vec3 here = transform().position();
  // Only x comes from the target, so the height of a border does not matter. At speed 1.5 and a
  // 0.02 s step the dragon moves 0.03 units.
  transform().SetPosition(StepToward(here, {target->transform().position().x, here.y, here.z}, speed * runtime().DeltaTime()));
  const float x = transform().position().x;
  const float left = boderInL->transform().position().x, right = boderInR->transform().position().x;
  if (target.get() == boderInL.get()) {
    // The border itself counts as reached, so arriving exactly on it is enough to turn.
    if (x <= left) target = boderInR;
  } else if (target.get() == boderInR.get()) {
    if (x >= right) target = boderInL;
  } else if (x <= left) {
    target = boderInR;
  } else if (x >= right) {
    target = boderInL;
  } else {
    // Reached after a chase, when target is still the hero and the dragon stands between the
    // borders: it carries on to the border it faces.
    target = FacingRight() ? boderInR : boderInL;
  }
  TurnToward(target->transform().position().x);
}

void DragonWalk::DiXien() {
  if (!player) return;
  // Replaces the patrol target; DiTuan picks a border again once the chase is over.
  target = player;
  if (mainEvent) mainEvent->EnemyXienKG2();
  const Vec3 here = transform().position();
  transform().SetPosition(
      StepToward(here, {player->transform().position().x, here.y, here.z}, speedFollow * runtime().DeltaTime()));
  // Has to come before the ray below, which is cast along dir.
  TurnToward(player->transform().position().x);
  const Vec2 eye = startPoint ? startPoint->transform().position().xy() : transform().position().xy();
  // The attack starts half a unit inside the blow's reach: with attackDistance 2 it triggers at
  // 1.5, while Xien tests the full 2, so a hero who backs off a little is still hit.
  if (HitsPlayer(SolidRay(scene(), eye, dir, attackDistance - 0.5f, layer))) {
    attacking = true;
    if (anim) anim->SetTrigger("Attack");
    // This timer ends the attack, not the clip, so the dragon moves again even without an
    // animator.
    Invoke("EndAttack", attackingTime);
  }
}

void DragonWalk::Xien() {
  if (EnemyDead || !PlayerScript) return;
  const Vec2 eye = startPoint ? startPoint->transform().position().xy() : transform().position().xy();
  // Cast anew when the blow falls, so a hero who has left its reach since the attack began is
  // missed.
  const RaycastHit2D hit = SolidRay(scene(), eye, dir, attackDistance, layer);
  if (!HitsPlayer(hit)) return;
  EffectController* fx = FindEffects(scene());
  // With BVed set the blow only shows an effect, and NinjaBiXien is not called.
  if (PlayerScript->BVed) {
    if (fx) fx->ToeLua(hit.point);
    return;
  }
  if (fx) fx->ToeMau(hit.point);
  PlayerScript->NinjaBiXien();
}

void DragonWalk::Hit2() {
  if (EnemyDead) return;
  const BlowResult blow = TakeBlow(*this, crit, kCritRolls, hp);
  // Any result but Wounded is fatal; a critical one also shows its text.
  if (blow != BlowResult::Wounded) {
    if (blow == BlowResult::Critical && mainEvent) mainEvent->CritHUD(transform().position());
    iDied();
    return;
  }
  // Struck, it turns its patrol around.
  target = target.get() == boderInR.get() ? boderInL : boderInR;
  // In a chase the target was the hero and is now the right border; canSeePlayer stays set, so the
  // next DiXien turns the dragon back to him.
  if (target) TurnToward(target->transform().position().x);
}

void DragonWalk::DashOver() {
  // iDied tests this too, but the test is needed here to keep a dash over a dead body from showing
  // the effect.
  if (EnemyDead) return;
  if (EffectController* fx = FindEffects(scene())) fx->ToeMau(transform().position().xy());
  iDied();
}

void DragonWalk::iDied() {
  // iDied can also be called by name, so it guards itself and reports the kill only once.
  if (EnemyDead) return;
  EnemyDead = true;
  if (PlayerScript) PlayerScript->NinjaKilledEnemy2(transform().position());
  if (anim) anim->SetTrigger("Die");
  // The colliders go next, so gravity must go too or the body would sink through the ground.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
  DisableColliders(gameObject());
}

}  // namespace nr
