// How the hero is hurt, dies and comes back.
//
// Enemies and traps call one of the reactions below. Each is ignored while he is dying and, per
// its kind, while he is shielded or dashing; in god mode it only clears the dying flag. Otherwise
// it takes a random amount of health (a gentler amount on the first level) and, when none is left,
// runs the death sequence with its cause: the corpse or ragdoll stays at the spot, the hero himself
// is lifted out of sight, the hub counts the life, and two delayed calls bring him back to the last
// checkpoint (or one opens the hub's rescue offer when no life is left).
#include <string>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PrefStore.h"
#include "player/CameraFollowTarget.h"
#include "player/NinjaMovementScript.h"
#include "player/PlayerHealth.h"
#include "player/XacChetChay.h"

namespace nr {

namespace {

constexpr int kFirstLevel = 1;  // the build index whose hits are always light
constexpr float kLiftOutOfSight = 70;
constexpr float kRagdollSeconds = 3;
constexpr float kShieldAfterDeath = 5;
constexpr float kBackToCheckpointDelay = 2;
constexpr float kRebornDelay = 3;
constexpr float kLastLifeDelay = 1;
constexpr float kControlsBackDelay = 1.5f;
constexpr float kCameraHurry = 3;

}  // namespace

// What a reaction ignores and what it costs.
struct NinjaMovementScript::Hit {
  bool ignoredWhileDashing, ignoredWhileShielded;
  bool lightOnFirstLevel;    // Random(5, 20) instead on the first level
  int minDamage, maxDamage;  // Random(min, max): min..max-1
  const char* cause;
};

namespace {

using Hit = NinjaMovementScript::Hit;

constexpr Hit kStab{true, true, true, 20, 50, "Xien"};
constexpr Hit kShot{true, true, true, 20, 50, "Ban"};
constexpr Hit kArrow{true, true, true, 50, 70, "arrow"};
constexpr Hit kFire{false, true, true, 20, 50, "Chay"};
constexpr Hit kFireball{false, true, true, 100, 101, "Chay"};
constexpr Hit kPoison{false, true, true, 20, 50, "Doc"};
constexpr Hit kLightning{false, true, true, 20, 50, "Giat"};
constexpr Hit kPlain{false, false, true, 20, 50, ""};
constexpr Hit kKillZone{false, false, false, 100, 101, "KillZone"};  // the whole health in every level

}  // namespace

bool NinjaMovementScript::GodMode() const { return runtime().prefs().GetInt("GodMode") != 0; }

// The common path of every reaction.
void NinjaMovementScript::React(const Hit& hit) {
  if (isDieing || (hit.ignoredWhileShielded && BVed) || (hit.ignoredWhileDashing && dashing)) return;
  if (GodMode()) {
    isDieing = false;
    return;
  }
  Random& random = runtime().random();
  const int damage = hit.lightOnFirstLevel && scene().buildIndex() == kFirstLevel
                         ? random.Range(5, 20)
                         : random.Range(hit.minDamage, hit.maxDamage);
  if (playerHealth && playerHealth->TakeDamage(damage) > 0) return;
  isDieing = true;
  iDie(hit.cause);
}

void NinjaMovementScript::NinjaBiXien() { React(kStab); }
void NinjaMovementScript::NinjaBiBan() { React(kShot); }
void NinjaMovementScript::NinjaBiBan2() { React(kArrow); }
void NinjaMovementScript::NinjaBiChay() { React(kFire); }
void NinjaMovementScript::NinjaBiChay2() { React(kFireball); }
void NinjaMovementScript::NinjaBiDinhDoc() { React(kPoison); }
void NinjaMovementScript::NinjaBiMuoiDot() { React(kPoison); }
void NinjaMovementScript::NinjaBiSetGiat() { React(kLightning); }
void NinjaMovementScript::Exp() { React(kFire); }
void NinjaMovementScript::NinjaDies() { React(kPlain); }
void NinjaMovementScript::NinjaDiesKillZone() { React(kKillZone); }

// The black hole: no damage and no god mode, only the dash and the shield save him.
void NinjaMovementScript::NinjaBiXien2() {
  if (isDieing || BVed || dashing) return;
  isDieing = true;
  iDie("BlackHole");
}

// Spikes. While he is already dying only the blood shows: the dying flag stays set, so no second
// death sequence can start before the rebirth.
void NinjaMovementScript::NinjaBiTrapDam() {
  if (!isDieing && !GodMode()) {
    const int damage = scene().buildIndex() == kFirstLevel ? runtime().random().Range(5, 20) : 50;
    if (!playerHealth || playerHealth->TakeDamage(damage) <= 0) {
      isDieing = true;
      iDie("Trap");
    }
  }
  if (effectController) effectController->ToeMau(transform().position().xy());
}

void NinjaMovementScript::OnTriggerEnter2D(Collider2D& other) {
  if (!ready_) return;
  GameObject& o = other.gameObject();
  const std::string& tag = o.tag();
  if (tag == "TrapDoc" || tag == "Ong") NinjaBiDinhDoc();
  else if (tag == "TrapLua") NinjaBiChay();
  else if (tag == "firebal") NinjaBiChay2();
  else if (tag == "arrow") NinjaBiBan2();
  else if (tag == "Trap2") {
    NinjaBiTrapDam();
    o.SendMessage("KilledPlayer");
  }
}

// ---- the death sequence ----

void NinjaMovementScript::ShowRemains(const std::string& d, Vec2 at) {
  XacChetChay* corpse = caiXac.get();
  if (corpse && d == "Doc") corpse->DocAction(at);
  else if (corpse && d == "Xien") corpse->XienAction(at);
  else if (corpse && d == "Ban") corpse->BanAction(at);
  else if (corpse && d == "Chay") corpse->ChayAction(at);
  else if (corpse && d == "Giat") corpse->GiatAction(at);
  else if (d == "Doc" || d == "Xien" || d == "Ban" || d == "Chay" || d == "Giat") return;  // no corpse in this level
  else if (d == "BlackHole") transform().SetLocalScale({1, 1, 1});
  else if (ragdoll1) {
    GameObject* ragdoll = scene().Instantiate(*ragdoll1, Vec3{at.x, at.y, 0}, transform().rotation());
    ragdoll->SetActive(true);
    scene().Destroy(ragdoll, kRagdollSeconds);
  }
}

void NinjaMovementScript::iDie(std::string d) {
  if (!ready_) return;
  isDieing = true;
  dashing = false;
  isDieing = !GodMode();
  camTarget->transform().SetLocalPosition({0, 0, 0});
  body_->SetConstraints(RigidbodyConstraints2D::None);
  AnimatorController->SetBool("Dashing", false);
  const Vec3 at = transform().position();
  ShowRemains(d, at.xy());
  if (trainLine) trainLine->SetActive(false);
  body_->SetPosition(at.xy() + Vec2{0, kLiftOutOfSight});
  MainEventsLog* hub = MainEventsLog_script.get();
  if (hub) hub->PlayerDied(d);
  if (effectController) effectController->PlayerDie();
  Checking = false;
  AnimatorController->SetBool("Checking", false);
  timeCheckingAdd = 0;
  const float now = runtime().Now();
  tgbv = now + kShieldAfterDeath;
  tgtrans = now;
  if (hub) hub->RemoveControl();
  Btn_Left_bool = Btn_Right_bool = false;
  if (hub && hub->Life > 0) {
    Invoke("BackToCP", kBackToCheckpointDelay);
    Invoke("iReborn", kRebornDelay);
  } else {
    Invoke("iHetMang", kLastLifeDelay);
  }
}

void NinjaMovementScript::BackToCP() {
  if (!ready_) return;
  if (effectController) effectController->HoiSinh(ActiveCheckpoint.xy());
  if (cameraScript) cameraScript->FollowSpeed += kCameraHurry;
  body_->SetPosition({ActiveCheckpoint.x, transform().position().y});
}

void NinjaMovementScript::iReborn() {
  if (!ready_) return;
  const float now = runtime().Now();
  timeToDash = timeToTrans = now;
  PlayerSpeed = PlayerSpeedtg;
  gameObject().SetLayer(kHeroLayer);
  isTransing = false;
  if (Transformer) Transformer->SetActive(false);
  if (ninjaroot) ninjaroot->SetActive(true);
  if (trainLine) trainLine->SetActive(true);
  timeCheckingAdd = 0;
  isDieing = false;
  Invoke("getct", kControlsBackDelay);
  if (caiXac) caiXac->HideNow();
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    // The disguise is ready again at once, so its button shows no cooldown (a disguise that ended
    // with the death started one a moment ago).
    hub->isTransFill = false;
    hub->UpdateValue3(0);
    hub->ComeBackCP();
  }
  body_->SetPosition(ActiveCheckpoint.xy());
  if (cameraScript) cameraScript->FollowSpeed -= kCameraHurry;
  body_->SetVelocity({0, 0});
  RefillHealth();
  PrepareTrails();
}

void NinjaMovementScript::getct() {
  if (MainEventsLog_script) MainEventsLog_script->GetControl();
}

void NinjaMovementScript::iHetMang() {
  if (cameraScript) cameraScript->FollowSpeed += kCameraHurry;
  if (MainEventsLog_script) MainEventsLog_script->HetMang();
}

}  // namespace nr
