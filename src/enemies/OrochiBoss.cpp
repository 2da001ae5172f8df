/*
 * Runs the boss as a loop of chase, style and cooldown, with `attacking` as the lock between them.
 * DiXien closes in and starts the style in attackStyle; the style takes the lock, and CoolDown
 * later releases it and chooses the next one. Slash and leap only start a clip here: their blows
 * arrive later as clip events, in Xien and RoiXuong. Summons wait for the same lock. Teleport and
 * dark blast lift him out of the arena through HideAbove and must end in Reappear, which gives him
 * back his gravity.
 */
#include "enemies/OrochiBoss.h"

#include <cmath>

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "enemies/OrochiSoul.h"
#include "enemies/WatchStep.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "player/NinjaMovementScript.h"

namespace nr {

// Delayed steps are invoked by the strings registered here, such as "TransOut" or "loadEnd", so
// renaming a method means changing its Invoke call too.
void OrochiBoss::Reflect(TypeBuilder<OrochiBoss>& t) {
  using S = OrochiBoss;
  t.Field("boderInL", &S::boderInL)
      .Field("boderInR", &S::boderInR)
      .Field("boderOutL", &S::boderOutL)
      .Field("boderOutR", &S::boderOutR)
      .Field("speed", &S::speed)
      .Field("speedFollow", &S::speedFollow)
      .Field("hp", &S::hp)
      .Field("watchDistance", &S::watchDistance)
      .Field("startPoint", &S::startPoint)
      .Field("anim", &S::anim)
      .Field("MySpriteOBJ", &S::MySpriteOBJ)
      .Field("layer", &S::layer)
      .Field("PlayerScript", &S::PlayerScript)
      .Field("mainEvent", &S::mainEvent)
      .Field("canSeePlayer", &S::canSeePlayer)
      .Field("attacking", &S::attacking)
      .Field("MySpriteOriginalScale", &S::MySpriteOriginalScale)
      .Field("player", &S::player)
      .Field("target", &S::target)
      .Field("dir", &S::dir)
      .Field("EnemyDead", &S::EnemyDead)
      .Field("attackDistance", &S::attackDistance)
      .Field("attackingTime", &S::attackingTime)
      .Field("jumpDir", &S::jumpDir)
      .Field("force", &S::force)
      .Field("gocBan", &S::gocBan)
      .Field("ExplorRadius", &S::ExplorRadius)
      .Field("ChemFx1", &S::ChemFx1)
      .Field("ChemFx2", &S::ChemFx2)
      .Field("ChemFxObj", &S::ChemFxObj)
      .Field("RoiFx", &S::RoiFx)
      .Field("TeleOut", &S::TeleOut)
      .Field("TeleIn", &S::TeleIn)
      .Field("explBlack", &S::explBlack)
      .Field("trainBlack", &S::trainBlack)
      .Field("skillEff", &S::skillEff)
      .Field("bl", &S::bl)
      .Field("golemCol", &S::golemCol)
      .Field("rockCol", &S::rockCol)
      .Field("skill1", &S::skill1)
      .Field("skill1Clip", &S::skill1Clip)
      .Field("skill2nhay", &S::skill2nhay)
      .Field("skill2td", &S::skill2td)
      .Field("skill3out", &S::skill3out)
      .Field("soul", &S::soul)
      .Field("SummonPoint", &S::SummonPoint)
      .Field("hpOrochiFill", &S::hpOrochiFill)
      .Field("HpImage", &S::HpImage)
      .Field("storyAnimationUI", &S::storyAnimationUI)
      .Field("lobHeight", &S::lobHeight)
      .Field("floorHeight", &S::floorHeight)
      .Field("timeToBeDash", &S::timeToBeDash)
      .Field("attackStyle", &S::attackStyle)
      .Field("newpos", &S::newpos)
      .Field("startTrans", &S::startTrans)
      .Field("maxTimeWait", &S::maxTimeWait)
      .Field("timeWait", &S::timeWait)
      .Field("maxHP", &S::maxHP)
      .Field("hpcu", &S::hpcu)
      .Field("ol", &S::ol)
      .Field("lobTime", &S::lobTime)
      .Field("targetPosition", &S::targetPosition)
      .Field("timeSkill3", &S::timeSkill3)
      .Method("Active", &S::Active)
      .Method("ChienLuon", &S::ChienLuon)
      .Method("Hit", &S::Hit)
      .Method("DashOver", &S::DashOver)
      .Method("iDied", &S::iDied)
      .Method("DiTuan", &S::DiTuan)
      .Method("DiXien", &S::DiXien)
      .Method("Xien", &S::Xien)
      .Method("XienFx", &S::XienFx)
      .Method("RoiXuong", &S::RoiXuong)
      .Method("SummonBee", &S::SummonBee)
      .Method("Summon", &S::Summon)
      .Method("Summon2", &S::Summon2)
      .Method("Respaw", &S::Respaw)
      .Method("TransOut", &S::TransOut)
      .Method("TransIn", &S::TransIn)
      .Method("CleanUp", &S::CleanUp)
      .Method("ShowHpImage", &S::ShowHpImage)
      .Method("Summon2Done", &S::Summon2Done)
      .Method("loadEnd", &S::loadEnd);
}

void OrochiBoss::Start() {
  const HeroLinks links = FindHeroAndHub(scene());
  player = links.player;
  PlayerScript = links.script;
  mainEvent = links.hub;
  body_ = GetComponent<Rigidbody2D>();
  // Kept because HideAbove sets the body's gravity to 0 and Reappear needs the original value.
  if (Rigidbody2D* body = Body()) gravity_ = body->gravityScale();
  target = boderInL;
  // Must be read before the first Face, which builds the mirrored sprite from this scale.
  if (MySpriteOBJ) MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
  Face(true);
  if (target) TurnToward(target->transform().position().x);
  timeToBeDash = 0;
  // maxHP is the full bar, and hpcu the value the bar last moved to.
  maxHP = hpcu = hp;
}

// ---- the fight's start ----

void OrochiBoss::Active() {
  PrefStore& prefs = runtime().prefs();
  if (!prefs.HasKey(kStoryKey)) {
    // Stored before the story plays, so the next "Active" takes the short way even if the story
    // was cut off.
    prefs.SetInt(kStoryKey, 1);
    prefs.Save();
    if (mainEvent) mainEvent->RemoveControl();
    // Clears both held directions, so that the hero does not keep walking while the player has no
    // control.
    if (PlayerScript) PlayerScript->Btn_Left_bool = PlayerScript->Btn_Right_bool = false;
    if (storyAnimationUI) storyAnimationUI->SetTrigger("Action");
    return;
  }
  ShowHpImage();
  Invoke("ChienLuon", kSecondMeetingDelay);
}

void OrochiBoss::ChienLuon() {
  if (mainEvent) mainEvent->GetControl();
  // The story branch of Active returns before showing the bar, so it is shown here as well.
  ShowHpImage();
  // Must come before Summon, which would otherwise find him dead and put itself off by a second.
  EnemyDead = false;
  if (anim) anim->SetBool("Active", true);
  Summon();
}

void OrochiBoss::ShowHpImage() {
  for (const Ref<GameObject>& o : HpImage)
    if (GameObject* go = o.get()) go->SetActive(true);
}

// ---- the physics step ----

void OrochiBoss::FixedUpdate() {
  if (EnemyDead) return;
  // His sight line passes triggers: his own spirit flying at the hero must not hide the hero.
  WatchRules rules;
  rules.sightTriggers = QueryTriggers::Ignore;
  rules.checksSightDuringAttack = false;
  WatchStep(*this, rules, kWatchHeight);
}

void OrochiBoss::DiTuan() { PatrolStep(); }

void OrochiBoss::PatrolStep() {
  GameObject* left = boderInL.get();
  GameObject* right = boderInR.get();
  if (!left || !right) return;
  GameObject* goal = target.get();
  // Without a goal he stands still for this step, but still receives one below for the next.
  if (goal) MoveToward(goal->transform().position().x, speed);
  goal = NextPatrolGoal(goal, left, right, Pos().x, FacingRight());
  target = goal;
  TurnToward(goal->transform().position().x);
}

void OrochiBoss::DiXien() {
  target = player;
  const float now = runtime().Now();
  // maxTimeWait holds the moment the last cooldown ended, not a duration. If that was at 20 s and
  // timeWait is 6, the style becomes a teleport once the clock passes 26 s. startTrans keeps this
  // off until a first cooldown has ended.
  if (startTrans && now > maxTimeWait + timeWait) attackStyle = kTeleport;
  const float px = PlayerPos().x;
  MoveToward(px, speedFollow);
  TurnToward(px);
  // Moving and turning come first, so the ray points at the hero's present side. An attackDistance
  // of 4 gives a ray of 3; a style without an entry gives -1, which RayMeetsPlayer refuses, so it
  // never starts.
  if (!RayMeetsPlayer(StyleValue(attackDistance, attackStyle) - kAttackRayShortening)) return;
  switch (attackStyle) {
    case kSlash: Slash(); break;
    case kLeap: Leap(); break;
    case kTeleport: Teleport(); break;
    default: DarkBlast(); break;
  }
}

// ---- the four styles ----

void OrochiBoss::Slash() {
  attacking = true;
  if (anim) {
    anim->SetInteger("AttackStyle", kSlash);
    anim->SetTrigger("Attack");
  }
  // attackStyle stays unchanged until this cooldown ends, so the blow in Xien still measures with
  // the slash's own distance.
  StartCoolDown(kSlash);
}

void OrochiBoss::Leap() {
  attacking = true;
  if (anim) {
    anim->SetInteger("AttackStyle", kLeap);
    anim->SetTrigger("Attack");
  }
  // With gocBan 45 and force 10 he leaves at about (7.07, 7.07) facing right and (-7.07, 7.07)
  // facing left. The branch with jumpDir reaches the same mirrored direction by turning that
  // object to 180 - 45 = 135 degrees.
  Vec2 launch{std::cos(gocBan * math::kDeg2Rad), std::sin(gocBan * math::kDeg2Rad)};
  if (jumpDir) {
    jumpDir->transform().SetRotation(FacingRight() ? gocBan : 180 - gocBan);
    launch = jumpDir->transform().right();
  } else if (!FacingRight()) {
    launch.x = -launch.x;
  }
  if (Rigidbody2D* body = Body()) body->SetVelocity(launch * force);
  StartCoolDown(kLeap);
  if (skill2nhay) skill2nhay->Play();
}

void OrochiBoss::Teleport() {
  // The cooldown starts only in TransIn, so the lock is held for two steps of 0.2 s on top of it.
  attacking = true;
  const Vec3 here = transform().position();
  const float px = PlayerPos().x;
  // The draw gives 0 or 1. For a hero at x 10 the landing is 12.5 or 7.5; if boderOutR stands at
  // 12, 12.5 lies beyond it and he lands at 10, the hero's own x.
  const float side = runtime().random().Range(0, 2) == 0 ? kTeleportSide : -kTeleportSide;
  newpos = {px + side, here.y, here.z};
  const bool beyondLeft = boderOutL && newpos.x < boderOutL->transform().position().x;
  const bool beyondRight = boderOutR && newpos.x > boderOutR->transform().position().x;
  if (beyondLeft || beyondRight) newpos = {px, here.y, here.z};
  PlayAt(TeleOut.get(), here);
  if (skill3out) skill3out->Play();
  Invoke("TransOut", kTeleportStepSeconds);
}

void OrochiBoss::TransOut() {
  HideAbove(kTeleportHideHeight);
  // The arrival effect plays at the point fixed in Teleport, 0.2 s before he lands there, however
  // far the hero has moved since.
  PlayAt(TeleIn.get(), newpos);
  if (skill3out) skill3out->Play();
  Invoke("TransIn", kTeleportStepSeconds);
}

void OrochiBoss::TransIn() {
  Reappear(newpos);
  StartCoolDown(kTeleport);
}

void OrochiBoss::DarkBlast() {
  if (skillEff) skillEff->SetActive(false);
  attacking = true;
  // Saved before HideAbove moves him, so the explosion and the lobbed object start where he stood.
  ol = transform().position();
  HideAbove(kDarkBlastHideHeight);
  PlayAt(explBlack.get(), ol);
  if (bl) bl->transform().SetPosition(ol);
  if (trainBlack) trainBlack->Play();
  // Fixed at the cast: the blast does not follow the hero, and CoolDown brings the boss back at
  // this same point.
  targetPosition = {PlayerPos().x, floorHeight, 0};
  if (GameObject* marker = skillEff.get()) {
    marker->transform().SetPosition(targetPosition + Vec3{0, 0, -3});
    // Turned half round about the vertical axis: the flat marker shows mirrored.
    const Vec3 s = marker->transform().localScale();
    // The absolute value removes the sign left by the previous cast; without it, two casts to the
    // left would turn the marker back.
    const float sx = std::fabs(s.x);
    marker->transform().SetLocalScale({FacingRight() ? sx : -sx, s.y, s.z});
    marker->SetActive(true);
  }
  StartCoroutine(DarkBlastHazards());
  if (trainBlack) {
    GameObject& trail = trainBlack->gameObject();
    // Read before the tweens start, and the second one returns to it, so the next cast begins from
    // the same height. With lobTime 1 and lobHeight 4 the trail rises 4 units in 0.67 s and drops
    // back in 0.33 s.
    const Vec3 rest = trail.transform().localPosition();
    const Vec3 top = rest + Vec3{0, lobHeight, 0};
    Tween::MoveLocalTo(trail, top, lobTime * 2 / 3).SetEase(Ease::OutQuad);
    Tween::MoveLocalTo(trail, rest, lobTime / 3).SetDelay(lobTime * 2 / 3).SetEase(Ease::OutQuad);
  }
  // The callback tests its Ref because the boss may be gone when the tween ends.
  if (bl) Tween::MoveTo(*bl, targetPosition, lobTime).OnComplete([self = Ref<OrochiBoss>(this)] {
    if (self) self->CleanUp();
  });
  StartCoolDown(kDarkBlast);
}

void OrochiBoss::CleanUp() {
  if (trainBlack) trainBlack->Stop();
}

// Counted from the cast: golemCol comes on at 1.4 s, rockCol at 2.7 s, both go off at 4.2 s and
// the marker at 7.2 s. It runs beside the cooldown and does not wait for it.
Routine OrochiBoss::DarkBlastHazards() {
  co_await WaitForSeconds(1.4f);
  if (golemCol) golemCol->SetActive(true);
  co_await WaitForSeconds(1.3f);
  if (rockCol) rockCol->SetActive(true);
  co_await WaitForSeconds(1.5f);
  if (golemCol) golemCol->SetActive(false);
  if (rockCol) rockCol->SetActive(false);
  co_await WaitForSeconds(3.0f);
  if (skillEff) skillEff->SetActive(false);
}

// ---- the cooldown and the next style ----

void OrochiBoss::StartCoolDown(int style) { StartCoroutine(CoolDown(StyleValue(attackingTime, style), style)); }

Routine OrochiBoss::CoolDown(float seconds, int style) {
  co_await WaitForSeconds(seconds);
  attacking = false;
  // Ends what is left of a leap's flight before he walks again.
  if (Rigidbody2D* body = Body()) body->SetVelocity({0, 0});
  ChooseNextStyle(style);
  if (style == kDarkBlast) {
    // Only the dark blast still has him hidden at this point. He returns one unit above the
    // landing point, and gravity takes him down.
    Reappear(targetPosition + Vec3{0, 1, 0});
    // The lockout counts from the end of the cooldown, not from the cast: ending at 50 s, it keeps
    // the blast out of draws before 60 s.
    timeSkill3 = runtime().Now() + kDarkBlastLockout;
  }
  // Restarts the clock that DiXien tests for the forced teleport.
  maxTimeWait = runtime().Now();
  startTrans = true;
}

void OrochiBoss::ChooseNextStyle(int finishedStyle) {
  attackStyle = finishedStyle == kSlash ? DrawAfterSlash() : kSlash;
}

int OrochiBoss::DrawAfterSlash() {
  // With four entries the draw is 0 to 3, and during the lockout 0 to 2. It drops whichever entry
  // is last, so the dark blast must keep the highest index.
  int styles = static_cast<int>(attackDistance.size());
  if (runtime().Now() < timeSkill3) --styles;  // the last style, the dark blast, sits this draw out
  return styles > 0 ? runtime().random().Range(0, styles) : kSlash;
}

float OrochiBoss::StyleValue(const std::vector<float>& list, int style) const {
  // A missing entry reads as 0: no waiting time for a cooldown and no starting ray for a style.
  return style >= 0 && style < static_cast<int>(list.size()) ? list[static_cast<size_t>(style)] : 0.0f;
}

// ---- the blows ----

void OrochiBoss::Xien() {
  Vec2 at;
  // Longer than the ray that started the slash: with attackDistance 4 it starts within 3 units but
  // strikes up to 5.5, so a small step back does not save the hero.
  const bool met = RayMeetsPlayer(StyleValue(attackDistance, attackStyle) + kBlowRayLengthening, &at);
  // The sound plays on a miss too, which is why the return for a miss comes after it.
  if (skill1 && !skill1Clip.empty()) {
    const int pick = runtime().random().Range(0, static_cast<int>(skill1Clip.size()));
    skill1->clip = skill1Clip[static_cast<size_t>(pick)];
    skill1->Play();
  }
  if (!met) return;
  EffectController* fx = FindEffects(scene());
  // While BVed is set the blow ends in a different effect, and NinjaBiXien is not called.
  if (PlayerScript && PlayerScript->BVed) {
    if (fx) fx->ToeLua(at);
    return;
  }
  if (fx) fx->ToeMau(at);
  if (PlayerScript) PlayerScript->NinjaBiXien();
}

void OrochiBoss::XienFx() {
  if (ChemFxObj) ChemFxObj->transform().SetPosition(transform().position());
  if (ParticleSystem* fx = FacingRight() ? ChemFx1.get() : ChemFx2.get()) fx->Play();
}

void OrochiBoss::RoiXuong() {
  if (Rigidbody2D* body = Body()) body->SetVelocity({0, 0});
  PlayAt(RoiFx.get(), transform().position());
  if (skill2td) skill2td->Play();
  Physics2D::OverlapCircleNonAlloc(scene(), Pos(), ExplorRadius, reached_);
  // This class registers no "Exp" of its own, so a circle that covers his own body costs him no
  // hit points.
  for (Collider2D* c : reached_) c->gameObject().SendMessage("Exp");
}

// ---- the spirit ----

void OrochiBoss::Summon() {
  // Tries again each second instead of interrupting a style.
  if (EnemyDead || attacking) {
    Invoke("Summon", kSummonRetry);
    return;
  }
  // Takes the lock so that no style starts during the summoning clip. The clip's event must reach
  // SummonBee, which releases it.
  attacking = true;
  if (anim) anim->SetTrigger("Summon");
}

void OrochiBoss::SummonBee() {
  if (EnemyDead) return;
  // Released even when soul or SummonPoint is unset, or he would never attack again.
  attacking = false;
  if (soul && SummonPoint) soul->Summon(SummonPoint->transform().position());
}

void OrochiBoss::Respaw() { Summon(); }

void OrochiBoss::Summon2() {
  if (EnemyDead || attacking) {
    Invoke("Summon2", kSummonRetry);
    return;
  }
  attacking = true;
  PlayAt(explBlack.get(), transform().position());
  // No clip is triggered here, so a timer of 2 s releases the lock instead of a clip event.
  Invoke("Summon2Done", kSummon2Seconds);
}

void OrochiBoss::Summon2Done() { attacking = false; }

// ---- damage and death ----

void OrochiBoss::Hit(Vec2) {
  if (EnemyDead) return;
  // Also true for 0 and below, where a dash can leave him, so the next shuriken then kills him.
  if (hp < 2) {
    hp = 0;
    UpdateBar();
    iDied();
    return;
  }
  hp -= 1;
  UpdateBar();
  ReversePatrol();
}

void OrochiBoss::DashOver() {
  // Only dashes are held back: after one at 12 s the next counts from 13 s, while shurikens keep
  // hurting in between.
  if (EnemyDead || runtime().Now() < timeToBeDash) return;
  EffectController* fx = FindEffects(scene());
  if (hp < 2) {
    if (fx) fx->ToeMau(Pos());
    hp = 0;
    UpdateBar();
    iDied();
  } else {
    // From 3 hit points a dash leaves -2; the bar shows that as empty.
    hp -= kDashDamage;  // may leave him at 0 or below: he lives until the next blow
    UpdateBar();
    if (fx) fx->ToeMau(Pos());
  }
  timeToBeDash = runtime().Now() + kDashGuard;
}

void OrochiBoss::UpdateBar() {
  const int to = hp;
  const float from = static_cast<float>(hpcu);
  // Keeps the division below valid when maxHP is 0.
  const float full = maxHP > 0 ? static_cast<float>(maxHP) : 1.0f;
  Tween::Value(*this, from, static_cast<float>(to), kBarSeconds, [self = Ref<OrochiBoss>(this), full](float v) {
    // With maxHP 50, a dash from 20 to 15 slides the fill from 0.4 to 0.3. The clamp keeps a
    // negative value at an empty bar.
    if (self && self->hpOrochiFill) self->hpOrochiFill->SetFillAmount(math::Clamp01(v / full));
  });
  // Set at once, not when the slide ends, so a blow within those 0.3 s starts its own slide from
  // this value.
  hpcu = to;
}

void OrochiBoss::iDied() {
  // Set first: it stops the physics step and further damage, and makes Reappear leave gravity off
  // if he dies during a teleport or dark blast.
  EnemyDead = true;
  if (anim) anim->SetTrigger("Die");
  if (soul) soul->iDied();
  // Without colliders nothing would hold him up, so gravity goes off before they do.
  if (Rigidbody2D* body = Body()) body->SetGravityScale(0);
  DisableColliders(gameObject());
  RecordLevelTime();
  Invoke("loadEnd", kEndingDelay);
}

void OrochiBoss::RecordLevelTime() {
  PrefStore& prefs = runtime().prefs();
  if (prefs.GetInt("GodMode") != 0) return;
  const std::string key = PlayerScript ? PlayerScript->LevelTimeKey() : std::string();
  // With no hero or no key there is nothing to file the time under.
  if (key.empty()) return;
  // Whole thousandths, rounded down: 92.3457 is stored as 92345.
  prefs.SetInt(key, static_cast<int>(std::floor(runtime().TimeSinceLevelLoad() * 1000.0)));
  prefs.Save();
}

void OrochiBoss::loadEnd() { runtime().LoadScene(kEndingScene); }

// ---- movement helpers ----

void OrochiBoss::HideAbove(float height) {
  transform().SetPosition(transform().position() + Vec3{0, height, 0});
  if (Rigidbody2D* body = Body()) {
    // The body is moved along with the transform so that physics continues from the new place.
    // With no speed and no gravity he stays up there until Reappear.
    body->SetPosition(Pos());
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);
  }
}

void OrochiBoss::Reappear(Vec3 at) {
  transform().SetPosition(at);
  if (Rigidbody2D* body = Body()) {
    body->SetPosition(at.xy());
    body->SetVelocity({0, 0});
    // Someone who died while hidden must not start falling, as his colliders are off by then.
    if (!EnemyDead) body->SetGravityScale(gravity_);
  }
}

void OrochiBoss::PlayAt(ParticleSystem* fx, Vec3 at) {
  if (!fx) return;
  fx->gameObject().transform().SetPosition(at);
  fx->Play();
}

void OrochiBoss::MoveToward(float x, float pace) { StepAlongX(transform(), x, pace * runtime().DeltaTime()); }

void OrochiBoss::TurnToward(float x) {
  const float own = Pos().x;
  // Standing exactly at x changes nothing, so he does not flicker between both sides.
  if (FacingRight() && own > x) Face(false);
  if (!FacingRight() && own < x) Face(true);
}

void OrochiBoss::Face(bool right) {
  // The attack ray follows this direction too, so turning the sprite alone would leave him
  // striking backwards.
  dir = {right ? 1.0f : -1.0f, 0};
  if (MySpriteOBJ) FaceSprite(*MySpriteOBJ, MySpriteOriginalScale, right);
}

bool OrochiBoss::RayMeetsPlayer(float length, Vec2* point) const {
  // A missing startPoint or an empty length counts as a miss, and `point` is written only when the
  // hero is met.
  if (!startPoint || length <= 0) return false;
  const RaycastHit2D hit = SolidRay(scene(), startPoint->transform().position().xy(), dir, length, layer);
  if (!HitsPlayer(hit)) return false;
  if (point) *point = hit.point;
  return true;
}

void OrochiBoss::StopChase() {
  // Leaves the animator alone unless a chase was really on.
  if (!canSeePlayer) return;
  canSeePlayer = false;
  if (anim) anim->SetBool("Follow", false);
}

void OrochiBoss::ReversePatrol() { ReversePatrolGoal(target, boderInL, boderInR); }

// Without a hero his own position stands in, so a chase step neither moves nor turns him.
Vec2 OrochiBoss::PlayerPos() const { return player ? player->transform().position().xy() : Pos(); }
Vec2 OrochiBoss::Pos() const { return transform().position().xy(); }

}  // namespace nr
