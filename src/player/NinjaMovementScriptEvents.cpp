// What level objects tell the hero: checkpoints, finish gates, trap holds, pickups and the enemies
// he has killed. Most of these hand the news on to the level hub and the effect spawner.
#include <string>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PrefStore.h"
#include "player/CameraFollowTarget.h"
#include "player/NinjaMovementScript.h"

namespace nr {

namespace {

constexpr float kBearTrapLongest = 3;  // longer holds are cages
constexpr int kDiamondChance = 34;    // of Random(1, 100): about a third of the kills
constexpr Vec2 kDiamondHop{0, 1250};

}  // namespace

// ---- checkpoints ----

void NinjaMovementScript::EnterCheckPoint(Vec3 p) {
  // The particle object is moved before it plays, so the burst shows at the new checkpoint and not
  // at the last one.
  if (CheckParticle) {
    CheckParticle->transform().SetPosition(p);
    CheckParticle->Play();
  }
  if (checkAudio) checkAudio->Play();
  // BackToCP and iReborn read this point after a death, so the latest checkpoint entered replaces
  // the one before.
  ActiveCheckpoint = p;
  checkpointTaken_ = true;
  if (effectController) effectController->EnterCP();
}

// A checkpoint he paid for where he stands: it leaves a marker and summons bats.
void NinjaMovementScript::EnterCheckPointCash(Vec3 p) {
  // The ordinary checkpoint path runs first, so a paid one also becomes the rebirth point.
  EnterCheckPoint(p);
  const Vec3 here = transform().position();
  if (checkParticleInstance) scene().Instantiate(*checkParticleInstance, here, 0.0f)->SetActive(true);
  if (effectController) {
    effectController->EnterCP();
    effectController->SumonBat(here.xy());
  }
  if (MainEventsLog_script) MainEventsLog_script->TruPhiCheck();
}

// ---- finish gates ----

void NinjaMovementScript::EnterGate(GameObject* target, int kind, bool runOn) {
  MainEventsLog* hub = MainEventsLog_script.get();
  if (hub) hub->RemoveControl();
  // With runOn the right button flag stays set, so the run goes on without the player; otherwise
  // both flags end up cleared.
  Btn_Right_bool = runOn;
  Btn_Left_bool = false;
  if (cameraScript) cameraScript->FollowTargetOBJ = target;
  if (hub) hub->Finish(kind);
  // In god mode the gate still finishes the level, but no time is stored.
  if (GodMode()) return;
  PrefStore& prefs = runtime().prefs();
  // Whole milliseconds, with the fraction cut off: 12.5 s is stored as 12500. The value is written
  // without comparing it to an earlier one.
  prefs.SetInt(LevelTimeKey(), static_cast<int>(runtime().TimeSinceLevelLoad() * 1000));
  prefs.Save();
}

void NinjaMovementScript::CongBai1(GameObject* target) { EnterGate(target, 1, true); }
void NinjaMovementScript::CongFinish(GameObject* target) { EnterGate(target, 0, true); }
void NinjaMovementScript::CongPortal(GameObject* target) { EnterGate(target, 2, false); }

// ---- traps that hold him ----

void NinjaMovementScript::TrapHold(float holdTime) {
  // While this flag is set, a new disguise is refused and ending one gives no hop.
  Freezz = true;
  if (body_) body_->SetVelocity({0, 0});
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    // The limit itself counts as a bear trap: 3 goes to the first call, 3.5 to the second.
    if (holdTime <= kBearTrapLongest) hub->playerDinhBayGau();
    else hub->playerDinhBayLong();
  }
  StartCoroutine(ReleaseHold(holdTime));
}

Routine NinjaMovementScript::ReleaseHold(float holdTime) {
  co_await WaitForSeconds(holdTime);
  Freezz = false;
}

// ---- pickups ----

void NinjaMovementScript::AnTien(Vec3 p) {
  if (effectController) effectController->AnTien(p.xy());
  if (MainEventsLog_script) MainEventsLog_script->AnTien(0, transform());
}

void NinjaMovementScript::AnTienTo(Vec3 p) {
  if (effectController) effectController->AnTien(p.xy());
  if (MainEventsLog_script) MainEventsLog_script->AnTien(1, transform());
}

void NinjaMovementScript::AnDM(Vec3 p) {
  if (effectController) effectController->AnDM(p.xy());
  if (MainEventsLog_script) MainEventsLog_script->AnDM(transform());
}

void NinjaMovementScript::AnMau(Vec3 p) {
  if (effectController) effectController->AnMau(p.xy());
  if (MainEventsLog_script) MainEventsLog_script->AnMau();
}

void NinjaMovementScript::AnScroll(Vec3 p) {
  if (effectController) effectController->AnScroll(p.xy());
  if (MainEventsLog_script) MainEventsLog_script->AnScroll();
}

void NinjaMovementScript::AnBV() {
  if (effectController) effectController->BV(timeBV);
  // The end is counted from now and not added to time left: with timeBV at 5, pickups at 10 s and
  // 12 s end at 17 s.
  tgbv = runtime().Now() + timeBV;
}

// ---- kill reports ----

void NinjaMovementScript::DropDiamond(Vec3 p) {
  // Range leaves out its upper bound, so the roll is 1 to 99 and 1 to 33 pass: 33 in 99.
  if (runtime().random().Range(1, 100) >= kDiamondChance) return;
  if (dm) {
    GameObject* diamond = scene().Instantiate(*dm, p, 0.0f);
    diamond->SetActive(true);
    if (Rigidbody2D* rb = diamond->GetComponent<Rigidbody2D>()) rb->AddForce(kDiamondHop);
  }
  // Once the roll passes, the hub is told even when there is no diamond prefab to spawn.
  if (MainEventsLog_script) MainEventsLog_script->TingTing();
}

void NinjaMovementScript::CountKill(bool report) {
  // Dash zeroes this count at its start and reports it at its end, so kills made between dashes
  // are not credited to the next one.
  ++dashOk;
  if (report && MainEventsLog_script) MainEventsLog_script->EnemyDeath();
  // All recorded contacts go, not just those with the dead enemy, so neither list keeps an entry
  // for an object that is about to vanish.
  GroundedToObjectsList.clear();
  WalledToObjectsList.clear();
}

void NinjaMovementScript::NinjaKilledEnemy(Vec3 p) {
  DropDiamond(p);
  CountKill(true);
}

void NinjaMovementScript::NinjaKilledEnemy2(Vec3 p) {
  DropDiamond(p);
  // The diamond roll and the dash count still apply; only the hub's EnemyDeath call is left out.
  CountKill(false);
}

// No diamond roll here, so the position is unused, but the hub still hears of the kill.
void NinjaMovementScript::NinjaKilledEnemyNoRw(Vec3) { CountKill(true); }

}  // namespace nr
