#pragma once
// The hero, Oruku. One component owns his state flags, reads the keyboard and the on-screen
// buttons, moves his dynamic body with forces and velocity overrides, sorts his contacts into
// ground, wall and ceiling by their normals, performs ground, late, double and wall jumps, turns him
// to face left or right, feeds his animator and keeps the camera target ahead of him.
//
// Locomotion states follow from IsGrounded and WallTouch: airborne (neither), grounded, walled.
// Contacts move him between them; a watchdog in the physics step puts him back in the air when no
// contact has been reported for five steps while he still counts as standing or clinging, so a
// separation that was never reported cannot leave him stuck. Freezz (a trap hold) and Checking (the
// Check pose) overlay all three and stop every input-driven motion.
//
// While he stands on or clings to an object he rides a NinjaPlatformRoot that follows that object,
// which carries him on moving platforms.
//
// The three attack skills (dash, shuriken, sword) live in NinjaMovementScriptSkills.cpp: each press is
// refused on its own cooldown, starts the cooldown fill on the hub's button and runs a short timed
// routine; the dash also moves him in the physics step.
//
// The disguise (k, the Trans button) and the Check pose (j held, the Check button held) live in
// NinjaMovementScriptDisguise.cpp: the disguise moves him to kDisguisedLayer and swaps his visual for
// the stored shape until its time runs out in the physics step; the pose buys a checkpoint once held
// for timeForChecking seconds.
//
// Every public field is reflected (content sets the tuning; the state dump shows the rest); the
// button handlers and FootStep are reachable as named messages for touch buttons and animation
// events.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "player/ContactNormals.h"

namespace nr {

class Animator;
class AudioSource;
class CameraFollowTarget;
class Collider2D;
class EffectController;
class FiTieuPool;
class Input;
class MainEventsLog;
class NinjaPlatformRoot;
class ParticleSystem;
class PlayerHealth;
class RectTransform;
class Rigidbody2D;
class XacChetChay;
struct Collision2D;
struct ContactPoint2D;

class NinjaMovementScript : public Component {
  NR_COMPONENT(NinjaMovementScript, Component)

 public:
  static void Reflect(TypeBuilder<NinjaMovementScript>& t);

  // A jump's sustain budget, spent at a tenth of the step time per step: a rise of 0.2 s.
  static constexpr float kJumpSustain = 0.02f;
  static constexpr float kJumpSustainRate = 0.1f;
  static constexpr float kWallJumpGrace = 0.16f;
  static constexpr float kWallJumpPush = 32.0f;  // × JumpForce, away from the wall
  static constexpr int kJumpAnimationHold = 2;   // physics steps with the run animation speed at 0
  static constexpr int kSilentStepsAllowed = 4;  // the watchdog acts on the fifth silent step
  static constexpr int kFixStateSteps = 4;      // airborne steps in contact before contacts are read again
  static constexpr int kUprightDelaySteps = 5;  // steps without contact before he rights himself
  static constexpr int kFullHealth = 100;
  static constexpr int kHeroLayer = 8;
  static constexpr int kDisguisedLayer = 17;
  static constexpr float kWallPushOff = 1000;  // force pushing him off a wall as the disguise starts
  static constexpr Vec3 kHealthBarPlace{-174, -13.25f, 0};  // the health bar's frame on the HUD
  static constexpr float kDashSeconds = 0.4f;
  static constexpr float kDashProbe = 1.0f;   // a dash-layer collider this close ahead stops the motion
  static constexpr float kDashReach = 1.1f;   // radius around him that the dash strikes
  static constexpr float kStrikeSeconds = 0.3f;  // the throw and strike animation flags

  // ---- tuning ----
  float PlayerSpeed = 0;       // running force factor in use
  float PlayerSpeedtg = 0;     // the normal running factor, copied from PlayerSpeed at start-up
  float PlayerSpeedTrans = 0;  // running factor while disguised
  float maxVelocity = 0;       // horizontal speed given at once on starting or turning
  float dashSpeed = 0;
  float JumpForce = 0;      // jump speed; also scales the wall-jump push
  float gravityScalef = 0;  // gravity scale while airborne or on a wall
  float forceUp = 0;
  float timeForChecking = 0;
  float FiCoolDown = 0;
  float FiCoolDown2 = 0;
  float DashCoolDown = 0;  // the next four are copied from the level hub at start-up
  float TransCoolDown = 0;
  float timeBV = 0;
  float timeTrans = 0;
  float timeToMoveTarget = 1;  // camera-target easing rate
  int dashLayer = 0;           // layer mask of what stops a dash

  // ---- scene references ----
  Ref<GameObject> dashPos;
  Ref<GameObject> trainLine;
  Ref<GameObject> FiPos;
  Ref<GameObject> ragdoll1;
  Ref<GameObject> ragdollTotal;
  Ref<GameObject> Transformer;  // the disguise shape, with a sprite renderer
  Ref<GameObject> ninjaroot;    // the normal visual
  Ref<GameObject> dm;
  Ref<GameObject> camTarget;  // a child of the hero that the camera follows
  Ref<GameObject> NinjaPlatformRootTemplate;
  Ref<GameObject> NinjaVisualRoot;  // its up and right directions are the jump and run directions
  Ref<Animator> AnimatorController;
  Ref<GameObject> MySpriteOBJ;  // its horizontal scale sign is the facing
  Ref<ParticleSystem> WallGripParticles;
  Ref<ParticleSystem> JumpParticles_floor;
  Ref<ParticleSystem> JumpParticles_wall;
  Ref<ParticleSystem> JumpParticles_doublejump;
  Ref<EffectController> effectController;  // found by the tag "Effect" when the scene leaves it unset
  Ref<AudioSource> AudioSource_Jump;
  Ref<AudioSource> AudioSource_Fi;
  Ref<AudioSource> AudioSource_Dash;
  Ref<AudioSource> AudioSource_Wall;
  Ref<GameObject> swordHitBox;  // the sword's trigger, brought into play by a strike (optional)
  Ref<ParticleSystem> CheckParticle;
  Ref<AudioSource> checkAudio;
  Ref<GameObject> checkParticleInstance;
  Ref<MainEventsLog> MainEventsLog_script;  // found by the tag "MainEventLog" when left unset

  // ---- found at start-up ----
  Ref<XacChetChay> caiXac;
  Ref<nr::NinjaPlatformRoot> NinjaPlatformRoot;
  Ref<FiTieuPool> fiPool;
  Ref<CameraFollowTarget> cameraScript;
  Ref<GameObject> player;
  Ref<PlayerHealth> playerHealth;
  Ref<RectTransform> buttonleft, buttonright, buttondash, buttonjump, buttonfi, buttonfi2, buttontrans, buttoncheck;

  // ---- movement state ----
  bool PlayerLooksRight = true;
  bool Btn_Left_bool = false;  // the two direction flags are written together: at most one is set
  bool Btn_Right_bool = false;
  bool Btn_Jump_bool = false;  // set by every jump press, cleared only when a dash starts
  int JustPressedSpace = 0;
  float JumpForceCount = 0;  // jump sustain left
  bool DoubleJump = false;   // air jumps allowed
  bool DJ_available = false;
  int j2 = 2;  // 2 while he has left the ground without jumping: the late jump is still his
  bool IsGrounded = false;
  bool WallTouch = false;
  std::vector<Ref<GameObject>> GroundedToObjectsList;
  std::vector<Ref<GameObject>> WalledToObjectsList;
  float walljump_count = 0;  // wall-jump grace left, seconds
  bool NoNeedForSafeJump_bool = false;
  int FixStateTimer = 0;
  int ContactStayCounter = 0;
  int ContactSilenceCounter = 0;
  int UpInTheAir_Counter = 0;
  float Ground_X_MIN = -0.75f, Ground_X_MAX = 0.75f, Ground_Y_MIN = 0.5f, Ground_Y_MAX = 1.0f;
  bool stoping = true;
  bool Freezz = false;
  bool Checking = false;
  bool dashing = false;
  bool canFi = true;
  bool canFi2 = true;
  int dashOk = 0;
  float timeToDash = 0;
  float timeToTrans = 0;
  bool MaxSkillDash = false;
  bool isDieing = false;
  bool BVed = false;
  float tgbv = 0;
  float tgtrans = 0;
  bool isTransing = false;
  float timeCheckingAdd = 0;
  Vec3 ActiveCheckpoint{};
  Vec3 camTargetStartPos{};
  Vec3 camTargetStartIventPos{};
  Vec3 MySpriteOriginalScale{1, 1, 1};
  int WallGripEmissionRate = 10;
  bool dangphattiengtreo = false;  // the wall-slide sound is playing

  // ---- touch buttons ----
  void Button_Left_press();
  void Button_Left_release();
  void Button_Right_press();
  void Button_Right_release();
  void Button_Jump_press();
  void Button_Jump_release() {}
  // Lets go of both arrows, except an arrow key the player is holding: a key held through the
  // level's walk-in runs him as soon as the controls are his.
  void StopWalking();

  void Button_Dash_press();
  void Button_Fi_press();
  void Button_Fi2_press();

  // ---- disguise and the Check pose (NinjaMovementScriptDisguise.cpp) ----
  void Button_Trans_press();
  void bienhinhxuoi();  // into the disguise
  void bienhinhnguoc();  // out of it
  void Button_Check_press();
  void Button_Check_release();

  // Called by the hub when an enemy takes a critical hit.
  void CritEnemy();


  // ---- hits, death and rebirth (NinjaMovementScriptLife.cpp) ----
  // Reactions to what enemies and traps do to him; each checks his protections first.
  void NinjaBiXien();
  void NinjaBiBan();
  void NinjaBiBan2();
  void NinjaBiChay();
  void NinjaBiChay2();
  void NinjaBiDinhDoc();
  void NinjaBiMuoiDot();
  void NinjaBiSetGiat();
  void NinjaBiXien2();
  void NinjaDies();
  void NinjaDiesKillZone();
  void NinjaBiTrapDam();
  void Exp();
  // The death sequence and its delayed steps.
  void iDie(std::string d);
  void BackToCP();
  void iReborn();
  void iHetMang();
  void getct();

  // ---- level objects (NinjaMovementScriptEvents.cpp) ----
  void EnterCheckPoint(Vec3 p);
  // Whether a checkpoint (found or paid for) has set ActiveCheckpoint since the level started.
  bool checkpointTaken() const { return checkpointTaken_; }
  void EnterCheckPointCash(Vec3 p);
  void CongBai1(GameObject* target);
  void CongFinish(GameObject* target);
  void CongPortal(GameObject* target);
  void TrapHold(float holdTime);
  void AnTien(Vec3 p);
  void AnTienTo(Vec3 p);
  void AnDM(Vec3 p);
  void AnMau(Vec3 p);
  void AnScroll(Vec3 p);
  void AnBV();
  void NinjaKilledEnemy(Vec3 p);
  void NinjaKilledEnemy2(Vec3 p);
  void NinjaKilledEnemyNoRw(Vec3 p);

  // Called by the running animation's events: a footstep sound from the hub.
  void FootStep();

  // `v` rotated by `angle` radians.
  static Vec2 RotateThisVector(Vec2 v, float angle);

  // The skill routines the press handlers start.
  Routine Dash();
  Routine Fi();
  Routine Fi2();
  Routine FCoolDown();
  Routine FCoolDown2();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnCollisionStay2D(const Collision2D& c) override;
  void OnCollisionExit2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool CheckSceneReferences();
  void WriteMissingPreferences();
  void ApplySavedButtonLayout();
  void FillHealth();
  // Full health, with the bar full and back in its place on the HUD.
  void RefillHealth();
  void PrepareTrails();
  void StartOpeningFade();
  void ResetSkillState();
  void TakeHubSkillValues();
  void ResetContactState();
  void SpawnPlatformRoot();
  void FindLevelObjects();
  void ShowDisguiseSprite();

  void ReadKeys();
  void ReadSkillKeys();
  void ReadDisguiseKeys();
  void Puff();
  void ShowDisguise(bool disguised);
  void HoldCheckPose(float dt);
  void EndCheckPose();
  void DashStep(float dt);
  void EaseCameraTarget(float dt);
  void UpdateWallSound();

  void Jump();
  void GroundStyleJump();
  void DoubleJumpNow();
  void WallJump();
  void JumpFeedback();

  void Run(float dt);
  void SelfRight(float dt);
  void Watchdog();
  void FeedAnimator();

  GroundBox Box() const { return {Ground_X_MIN, Ground_X_MAX, Ground_Y_MIN, Ground_Y_MAX}; }
  bool Falling() const;
  void LandOn(GameObject& o, Vec2 n);
  void GripWall(GameObject& o, Vec2 n);
  void FixStateFrom(const ContactPoint2D& p, GameObject& o);
  void HoldOnWall(const Collision2D& c, float dt);
  void HoldOnGround(const Collision2D& c, float dt);
  // Whether the contact points of `c` reach well past his centre of mass on both sides.
  bool SupportedUnderCentre(const Collision2D& c) const;
  void ResetToAirborne();

 public:
  // The key of this level's time: the scene's name in upper case followed by "score".
  std::string LevelTimeKey() const;
  struct Hit;

 private:
  bool GodMode() const;
  void React(const Hit& hit);
  void ShowRemains(const std::string& d, Vec2 at);
  void EnterGate(GameObject* target, int kind, bool runOn);
  Routine ReleaseHold(float holdTime);
  void DropDiamond(Vec3 p);
  void CountKill(bool report);
  void Face(bool right);
  void RideOn(GameObject& o);
  void LeaveRoot();
  void SetWallGripEmission(float rate);
  Vec2 VisualUp() const;
  Vec2 VisualRight() const;

  Ref<Rigidbody2D> body_;
  Input* input_ = nullptr;
  std::vector<Collider2D*> dashStruck_;  // the dash's overlap results, reused every step
  bool ready_ = false;  // the required scene references are present
  bool checkpointTaken_ = false;
};

}  // namespace nr
