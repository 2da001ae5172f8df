/*
 * Turns the hero's position into timed throws and finds each throw speed by trial. Update tests
 * the activity window, the throw zone and the delay, then starts the clip; the clip's event calls
 * Nem, which aims at where the hero is by then. Start has to come first, as it prepares the
 * predictor, the zone limit and the throw angle. Blows reach iDied through Kill, where `EnemyDead`
 * lets only the first one through.
 */
#include "enemies/LinhNemBom.h"

#include <cmath>

#include "effects/EffectController.h"
#include "enemies/CriticalRoll.h"
#include "enemies/SceneLinks.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TrajectoryPredictor.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void LinhNemBom::Reflect(TypeBuilder<LinhNemBom>& t) {
  using S = LinhNemBom;
  t.Field("hp", &S::hp)
      .Field("startPoint", &S::startPoint)
      .Field("outL", &S::outL)
      .Field("anim", &S::anim)
      .Field("maufun", &S::maufun)
      .Field("nhinTrai", &S::nhinTrai)
      .Field("nemDelay", &S::nemDelay)
      .Field("quaBomTrai", &S::quaBomTrai)
      .Field("quaBomPhai", &S::quaBomPhai)
      .Field("gocban", &S::gocban)
      .Field("force", &S::force)
      .Field("player", &S::player)
      .Field("nemTime", &S::nemTime)
      .Field("tp", &S::tp)
      .Field("xMax", &S::xMax)
      .Field("active", &S::active)
      .Field("PlayerScript", &S::PlayerScript)
      .Field("mainEvent", &S::mainEvent)
      .Field("crit", &S::crit)
      .Field("EnemyDead", &S::EnemyDead)
      .Method("Nem", &S::Nem)
      .Method("Hit", &S::Hit)
      .Method("Hit2", &S::Hit2)
      .Method("DashOver", &S::DashOver)
      .Method("Exp", &S::Exp)
      .Method("iDied", &S::iDied);
}

void LinhNemBom::Start() {
  const HeroLinks links = FindHeroAndHub(scene());
  player = links.player;
  PlayerScript = links.script;
  mainEvent = links.hub;
  if (mainEvent) crit = mainEvent->crit;
  TrajectoryPredictor* predictor = gameObject().AddComponent<TrajectoryPredictor>();
  predictor->predictionType = PredictionType::Prediction2D;
  predictor->accuracy = kPredictAccuracy;
  predictor->iterationLimit = kPredictIterations;
  GameObject* bomb = (nhinTrai ? quaBomTrai : quaBomPhai).get();
  if (bomb) predictor->layerMask = BombLayers(*bomb);
  tp = predictor;
  if (outL) xMax = outL->transform().position().x;
  // The angle is mirrored for a left throw: with `gocban` 45 the point turns to 135 degrees, so
  // its right direction points up and to the left.
  if (startPoint) startPoint->transform().SetRotation(nhinTrai ? 180 - gocban : gocban);
  // The drawings face right; a thrower facing left shows them mirrored.
  if (anim) {
    Transform& visual = anim->gameObject().transform();
    // Taking the absolute value first makes the result independent of the sign saved in the scene:
    // x scales of 2 and -2 both become -2 for a left thrower.
    const Vec3 s = visual.localScale();
    visual.SetLocalScale({nhinTrai ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
  }
}

// Builds the mask by testing all 32 layers against the bomb's own: if the bomb ignores only layers
// 8 and 9, every bit but those two is set.
int LinhNemBom::BombLayers(const GameObject& bomb) const {
  int mask = 0;
  for (int l = 0; l < 32; ++l)
    if (!Physics2D::GetIgnoreLayerCollision(scene(), bomb.layer(), l)) mask |= LayerBit(l);
  return mask;
}

void LinhNemBom::Update() {
  if (EnemyDead || !player) return;
  const Vec2 hero = player->transform().position().xy();
  const float x = transform().position().x;
  GameObject* visual = anim ? &anim->gameObject() : nullptr;
  // At x 100 a hero at 64 is outside and one at 65 still inside. The return below also keeps him
  // from starting a throw while hidden.
  if (hero.x < x - kActivityWindow || hero.x > x + kActivityWindow) {
    if (active) {
      active = false;
      if (visual) visual->SetActive(false);
    }
    return;
  }
  if (!active) {
    active = true;
    if (visual) visual->SetActive(true);
  }
  const float now = runtime().Now();
  // The delay runs from the trigger, not from the bomb's release. As `nemTime` is 0 by default,
  // the first throw also waits until the clock has passed `nemDelay`.
  if (HeroInThrowZone(hero) && now > nemTime + nemDelay) {
    if (anim) anim->SetTrigger("Nem");
    nemTime = now;
  }
}

// Both ends are excluded. With the throw point at x 20, a left thrower with xMax 5 covers 5 to 19,
// and a right thrower with xMax 35 covers 19 to 35, because the one unit is subtracted for both
// sides.
bool LinhNemBom::HeroInThrowZone(Vec2 hero) const {
  if (!startPoint || hero.y >= kThrowHeight) return false;
  const float from = startPoint->transform().position().x - 1;
  return nhinTrai ? hero.x > xMax && hero.x < from : hero.x < xMax && hero.x > from;
}

void LinhNemBom::Nem() {
  if (!startPoint) return;
  const Vec2 from = startPoint->transform().position().xy();
  const Vec2 aim = startPoint->transform().right();
  const float heroX = player ? player->transform().position().x : from.x;
  // The prediction uses a fraction of the scene's gravity: -9.81 becomes about -0.89 for a left
  // throw and -1.09 for a right one. The bomb's own fall is not set here, so its template has to
  // match these divisors for the landing to fit.
  const Vec2 gravity = Physics2D::gravity(scene()) * (1.0f / (nhinTrai ? kGravityDivisorLeft : kGravityDivisorRight));
  force = 0;
  float landing = from.x;
  // Raise the speed until the predicted landing reaches the hero, or give up at the top speed.
  auto shortOfZone = [&] { return nhinTrai ? landing > xMax : landing < xMax; };
  auto reachedHero = [&] { return nhinTrai ? landing <= heroX : landing >= heroX; };
  if (shortOfZone()) {
    // Starting at 0, the speed grows to 0.5, 1.0 and so on, with a new prediction each time. For a
    // left throw from x 20 at a hero at 12, the first landing at 12 or less ends the search; the
    // top speed is reached after 24 steps.
    do {
      if (reachedHero() || force >= kMaxForce) break;
      force += kForceStep;
      if (tp) landing = tp->Predict2D(from, aim * force, gravity).point.x;
    } while (shortOfZone());
  }
  GameObject* bomb = (nhinTrai ? quaBomTrai : quaBomPhai).get();
  if (!bomb) return;
  GameObject* thrown = scene().Instantiate(*bomb, Vec3{from.x, from.y, 0}, 0.0f);
  // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
  thrown->SetActive(true);
  if (auto* body = thrown->GetComponent<Rigidbody2D>()) body->SetVelocity(aim * force);
}

// ---- damage ----

void LinhNemBom::Hit(Vec2) {
  if (EnemyDead) return;
  // The critical roll comes before the hit points and kills at any `hp`. Without one, `hp` 3 falls
  // to 2, then 1, and the third shuriken kills.
  if (IsCriticalHit(runtime().random(), crit)) {
    const Vec3 at = transform().position();
    Kill(false);
    if (mainEvent) mainEvent->CritHUD(at);
  } else if (hp < 2) {
    Kill(false);
  } else {
    hp -= 1;
  }
}

void LinhNemBom::Hit2(Vec2) { Kill(false); }
void LinhNemBom::DashOver() { Kill(true); }
void LinhNemBom::Exp() { Kill(true); }

void LinhNemBom::Kill(bool bleed) {
  if (EnemyDead) return;
  // Set before iDied so that a later blow cannot report the kill to the hero's script a second
  // time.
  EnemyDead = true;
  if (bleed)
    if (EffectController* fx = FindEffects(scene())) fx->ToeMau(transform().position().xy());
  iDied();
}

void LinhNemBom::iDied() {
  if (PlayerScript) PlayerScript->NinjaKilledEnemy(transform().position());
  if (anim) anim->SetTrigger("Die");
  // The body stays for 15 seconds after death, so its colliders are switched off now rather than
  // with its removal.
  DisableColliders(gameObject());
  if (GameObject* fountain = maufun.get()) {
    fountain->SetActive(true);
    scene().Destroy(fountain, kFountainSeconds);
  }
  scene().Destroy(&gameObject(), kRemoveAfterDeath);
}

}  // namespace nr
