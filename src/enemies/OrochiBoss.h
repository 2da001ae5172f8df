#pragma once
// Orochi, the boss of the mountain top. He walks and watches like the sword soldier (patrol between
// the inner borders, a sight ray while the hero is inside the watch band, a chase with a
// line-of-sight check), but he is never dormant, keeps his body's speed (a leap flies on) and does
// nothing while `EnemyDead` (a boss placed dead waits for the fight).
//
// The fight: "Active" (from the arena's trigger line) plays the intro story the first time (the
// preference "S1") and its end sends "ChienLuon"; a later meeting starts the fight 1 s after
// "Active". Each chase step casts the attack ray of the current style and, meeting the hero,
// performs it: 0 slash, 1 leap (blast on landing), 2 teleport beside the hero, 3 the lobbed dark
// blast. After the style's cooldown the next style is chosen: a random one after a slash (never the
// dark blast within 10 s of one), a slash after the others; a chase that lasts `timeWait` after a
// cooldown forces a teleport. The summoned spirit (OrochiSoul) is summoned again after each death.
//
// Damage: a shuriken ("Hit") takes one hit point, a dash ("DashOver") five, at most once a second;
// golden shurikens, the sword on an enemy and blasts do nothing. His death records the level time
// (not in god mode) and loads the ending scene 5 s later.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/physics/LayerMask.h"

namespace nr {

class Animator;
class AudioSource;
class Collider2D;
class Image;
class MainEventsLog;
class NinjaMovementScript;
class OrochiSoul;
class ParticleSystem;
class Rigidbody2D;
struct WatchRules;

class OrochiBoss : public Component {
  NR_COMPONENT(OrochiBoss, Component)

 public:
  static void Reflect(TypeBuilder<OrochiBoss>& t);

  static constexpr int kSlash = 0, kLeap = 1, kTeleport = 2, kDarkBlast = 3;
  static constexpr float kWatchHeight = 30;        // the hero at this y or above is never noticed
  static constexpr float kAttackRayShortening = 1;  // the ray that starts a style
  static constexpr float kBlowRayLengthening = 1.5f;
  static constexpr float kTeleportSide = 2.5f;      // units beside the hero
  static constexpr float kTeleportHideHeight = 30;
  static constexpr float kDarkBlastHideHeight = 100;
  static constexpr float kTeleportStepSeconds = 0.2f;
  static constexpr float kDarkBlastLockout = 10;    // seconds without a dark blast after one
  static constexpr float kDashGuard = 1;            // seconds between two dashes that hurt
  static constexpr int kDashDamage = 5;
  static constexpr float kBarSeconds = 0.3f;
  static constexpr float kSecondMeetingDelay = 1;
  static constexpr float kSummonRetry = 1;
  static constexpr float kSummon2Seconds = 2;
  static constexpr float kEndingDelay = 5;
  static constexpr const char* kStoryKey = "S1";
  static constexpr const char* kEndingScene = "cotend";

  // ---- the walking set ----
  Ref<GameObject> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0;
  float speedFollow = 0;
  int hp = 1;
  float watchDistance = 0;
  Ref<GameObject> startPoint;
  Ref<Animator> anim;
  Ref<GameObject> MySpriteOBJ;
  int layer = kAllLayers;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool canSeePlayer = false;
  bool attacking = false;
  Vec3 MySpriteOriginalScale{1, 1, 1};
  Ref<GameObject> player;
  Ref<GameObject> target;
  Vec2 dir{1, 0};
  bool EnemyDead = false;

  // ---- the styles: one entry per style ----
  std::vector<float> attackDistance;
  std::vector<float> attackingTime;

  // ---- the leap ----
  Ref<GameObject> jumpDir;
  float force = 0;
  float gocBan = 45;
  float ExplorRadius = 2;

  // ---- effects and sounds ----
  Ref<ParticleSystem> ChemFx1, ChemFx2;
  Ref<GameObject> ChemFxObj;
  Ref<ParticleSystem> RoiFx, TeleOut, TeleIn, explBlack, trainBlack;
  Ref<GameObject> skillEff;
  Ref<GameObject> bl;
  Ref<GameObject> golemCol, rockCol;
  Ref<AudioSource> skill1;
  std::vector<AudioClip*> skill1Clip;
  Ref<AudioSource> skill2nhay, skill2td, skill3out;

  // ---- the fight's set-up ----
  Ref<OrochiSoul> soul;
  Ref<GameObject> SummonPoint;
  Ref<Image> hpOrochiFill;
  std::vector<Ref<GameObject>> HpImage;
  Ref<Animator> storyAnimationUI;

  // ---- the dark blast ----
  float lobHeight = 4;
  // Where the lobbed blast comes down. A blast always landing at world height 0 would miss an
  // arena whose floor lies elsewhere (and bring the boss back inside the ground), so the arena
  // names its floor here; 0 keeps the old landing height.
  float floorHeight = 0;

  // ---- state ----
  float timeToBeDash = 0;
  int attackStyle = 0;
  Vec3 newpos{};
  bool startTrans = false;
  float maxTimeWait = 0;
  float timeWait = 6;
  int maxHP = 0;
  int hpcu = 0;
  Vec3 ol{};
  float lobTime = 1.0f;
  Vec3 targetPosition{};
  float timeSkill3 = 0;

  void Start() override;
  void FixedUpdate() override;

  // The fight's start.
  void Active();
  void ChienLuon();
  // Damage.
  void Hit(Vec2 p);
  void DashOver();
  void iDied();
  // Steps and styles.
  void DiTuan();
  void DiXien();
  // The blows, from the clips' events (through OrochiAnimation).
  void Xien();
  void XienFx();
  void RoiXuong();
  void SummonBee();
  // The spirit's summons.
  void Summon();
  void Summon2();
  void Respaw();
  // Delayed steps.
  void TransOut();
  void TransIn();
  void CleanUp();
  void ShowHpImage();
  void Summon2Done();
  void loadEnd();
  // The style after the cooldown of `finishedStyle`: a random one after a slash (the last style,
  // the dark blast, left out until `timeSkill3`), a slash after any other.
  void ChooseNextStyle(int finishedStyle);

 private:
  template <class Walker>
  friend void WatchStep(Walker& w, const WatchRules& rules, float maxY);
  void Slash();
  void Leap();
  void Teleport();
  void DarkBlast();
  void StartCoolDown(int style);
  Routine CoolDown(float seconds, int style);
  Routine DarkBlastHazards();
  int DrawAfterSlash();
  void UpdateBar();
  void RecordLevelTime();

  void PatrolStep();
  void MoveToward(float x, float pace);
  void TurnToward(float x);
  void Face(bool right);
  bool FacingRight() const { return dir.x > 0; }
  bool RayMeetsPlayer(float length, Vec2* point = nullptr) const;
  void StopChase();
  void ReversePatrol();
  float StyleValue(const std::vector<float>& list, int style) const;
  Vec2 PlayerPos() const;
  Vec2 Pos() const;
  // Out of sight (high above the arena) without falling back down, and back again.
  void HideAbove(float height);
  void Reappear(Vec3 at);
  static void PlayAt(ParticleSystem* fx, Vec3 at);
  Rigidbody2D* Body() const { return body_.get(); }

  Ref<Rigidbody2D> body_;
  float gravity_ = 1;
  std::vector<Collider2D*> reached_;
};

}  // namespace nr
