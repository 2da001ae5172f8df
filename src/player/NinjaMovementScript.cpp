/*
 * Drives the hero's body from buttons and contacts. Start collects what he needs; if a required
 * reference is missing, ready_ stays false and the frame, step and collision callbacks return at
 * once. Update turns keys into button flags, and FixedUpdate turns those flags into velocities and
 * forces. The collision callbacks keep IsGrounded, WallTouch and the lists of touched objects,
 * which the next step reads to choose gravity, jumps and animation. On the ground gravity is off,
 * so the contact callbacks press and turn him instead, and Watchdog clears a contact state that no
 * callback confirms any more.
 */
#include "player/NinjaMovementScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/CameraFollowTarget.h"
#include "player/FiTieuPool.h"
#include "player/NinjaPlatformRoot.h"
#include "player/PlayerHealth.h"
#include "player/XacChetChay.h"

namespace nr {

namespace {

constexpr float kLandingPress = 300;   // force × normal pressing him onto the ground
constexpr float kSupportMargin = 0.15f;  // units his support must reach past his centre on both sides
constexpr float kPressedUpToTilt = 10;  // degrees off the ground's normal beyond which he is not pressed
constexpr float kSurfacePush = 100;    // force × normal on or off a wall or a steep face
constexpr float kGroundTorque = 1000;  // × degrees × step time, aligning him with the ground
constexpr float kWallTorque = 450;     // × degrees × step time, holding the cling angle
constexpr float kAirTorque = 400;      // × degrees × step time, righting him in the air
constexpr float kClingAngle = 1.35f;   // radians between his up direction and the wall's normal
constexpr float kLandingDrop = -0.01f; // vertical speed on touching anything while airborne
// Share of his sideways speed kept when he touches something in the air with no direction pressed:
// 8 becomes 2.
constexpr float kLandingSlowdown = 0.25f;
constexpr float kWallSlide = 0.01f;  // share of the world's gravity he slides down a wall with
constexpr int kFloorParticles = 20, kWallParticles = 20, kDoubleJumpParticles = 10;
constexpr float kShurikenButtonMaxWidth = 90;  // a wider saved shuriken button is brought back to size
constexpr Vec2 kShurikenButtonSize{97.5f, 103};

const std::string kLeftKeys[] = {"a", "Left"};
const std::string kRightKeys[] = {"d", "Right"};
const std::string kJumpKey = "Space";

bool AnyDown(const Input& in, const std::string (&keys)[2]) { return in.GetKeyDown(keys[0]) || in.GetKeyDown(keys[1]); }
bool AnyUp(const Input& in, const std::string (&keys)[2]) { return in.GetKeyUp(keys[0]) || in.GetKeyUp(keys[1]); }
bool AnyHeld(const Input& in, const std::string (&keys)[2]) { return in.GetKey(keys[0]) || in.GetKey(keys[1]); }

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
}

// Removes `o` and any entry whose object is gone; true when `o` was listed.
bool Remove(std::vector<Ref<GameObject>>& list, const GameObject* o) {
  // Looked up before the erase, which would remove the evidence. The erase also drops destroyed
  // objects; left in, they would keep the list from becoming empty and OnCollisionExit2D would
  // never end the grounded or walled state.
  const bool had = Contains(list, o);
  list.erase(std::remove_if(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return !r || r.get() == o; }),
             list.end());
  return had;
}

// One touch button: the field that receives it, its path in the scene and the preference keys of
// its saved position. The member pointer lets ApplySavedButtonLayout find and place the buttons in
// plain loops.
struct ButtonSlot {
  Ref<RectTransform> NinjaMovementScript::*field;
  const char* path;
  const char* keyX;
  const char* keyY;
};

const ButtonSlot kButtons[] = {
    {&NinjaMovementScript::buttonleft, "Canvas/PlayButton/Left", "button2leftx", "button2lefty"},
    {&NinjaMovementScript::buttonright, "Canvas/PlayButton/Right", "button2rightx", "button2righty"},
    {&NinjaMovementScript::buttondash, "Canvas/PlayButton/Skill/Dash", "button2dashx", "button2dashy"},
    {&NinjaMovementScript::buttonjump, "Canvas/PlayButton/Skill/Up", "button2jumpx", "button2jumpy"},
    {&NinjaMovementScript::buttonfi, "Canvas/PlayButton/Skill/Fi", "button2fix", "button2fiy"},
    {&NinjaMovementScript::buttonfi2, "Canvas/PlayButton/Skill/Fi2", "button2fi2x", "button2fi2y"},
    {&NinjaMovementScript::buttontrans, "Canvas/PlayButton/Trans", "button2transx", "button2transy"},
    {&NinjaMovementScript::buttoncheck, "Canvas/PlayButton/Skill/Check", "button2checkx", "button2checky"},
};

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

void NinjaMovementScript::Reflect(TypeBuilder<NinjaMovementScript>& t) {
  using S = NinjaMovementScript;
  // Messages such as "NinjaBiTrapDam", sent in OnCollisionEnter2D, go by the strings registered
  // here, so a string has to stay as it is when its member is renamed.
  t.Field("PlayerSpeed", &S::PlayerSpeed)
      .Field("PlayerSpeedtg", &S::PlayerSpeedtg)
      .Field("PlayerSpeedTrans", &S::PlayerSpeedTrans)
      .Field("maxVelocity", &S::maxVelocity)
      .Field("dashSpeed", &S::dashSpeed)
      .Field("JumpForce", &S::JumpForce)
      .Field("gravityScalef", &S::gravityScalef)
      .Field("forceUp", &S::forceUp)
      .Field("timeForChecking", &S::timeForChecking)
      .Field("FiCoolDown", &S::FiCoolDown)
      .Field("FiCoolDown2", &S::FiCoolDown2)
      .Field("DashCoolDown", &S::DashCoolDown)
      .Field("TransCoolDown", &S::TransCoolDown)
      .Field("timeBV", &S::timeBV)
      .Field("timeTrans", &S::timeTrans)
      .Field("timeToMoveTarget", &S::timeToMoveTarget)
      .Field("dashLayer", &S::dashLayer)
      .Field("dashPos", &S::dashPos)
      .Field("trainLine", &S::trainLine)
      .Field("FiPos", &S::FiPos)
      .Field("ragdoll1", &S::ragdoll1)
      .Field("ragdollTotal", &S::ragdollTotal)
      .Field("Transformer", &S::Transformer)
      .Field("ninjaroot", &S::ninjaroot)
      .Field("dm", &S::dm)
      .Field("camTarget", &S::camTarget)
      .Field("NinjaPlatformRootTemplate", &S::NinjaPlatformRootTemplate)
      .Field("NinjaVisualRoot", &S::NinjaVisualRoot)
      .Field("AnimatorController", &S::AnimatorController)
      .Field("MySpriteOBJ", &S::MySpriteOBJ)
      .Field("WallGripParticles", &S::WallGripParticles)
      .Field("JumpParticles_floor", &S::JumpParticles_floor)
      .Field("JumpParticles_wall", &S::JumpParticles_wall)
      .Field("JumpParticles_doublejump", &S::JumpParticles_doublejump)
      .Field("effectController", &S::effectController)
      .Field("AudioSource_Jump", &S::AudioSource_Jump)
      .Field("AudioSource_Fi", &S::AudioSource_Fi)
      .Field("AudioSource_Dash", &S::AudioSource_Dash)
      .Field("AudioSource_Wall", &S::AudioSource_Wall)
      .Field("swordHitBox", &S::swordHitBox)
      .Field("CheckParticle", &S::CheckParticle)
      .Field("checkAudio", &S::checkAudio)
      .Field("checkParticleInstance", &S::checkParticleInstance)
      .Field("MainEventsLog_script", &S::MainEventsLog_script)
      .Field("caiXac", &S::caiXac)
      .Field("NinjaPlatformRoot", &S::NinjaPlatformRoot)
      .Field("fiPool", &S::fiPool)
      .Field("cameraScript", &S::cameraScript)
      .Field("player", &S::player)
      .Field("playerHealth", &S::playerHealth)
      .Field("buttonleft", &S::buttonleft)
      .Field("buttonright", &S::buttonright)
      .Field("buttondash", &S::buttondash)
      .Field("buttonjump", &S::buttonjump)
      .Field("buttonfi", &S::buttonfi)
      .Field("buttonfi2", &S::buttonfi2)
      .Field("buttontrans", &S::buttontrans)
      .Field("buttoncheck", &S::buttoncheck)
      .Field("PlayerLooksRight", &S::PlayerLooksRight)
      .Field("Btn_Left_bool", &S::Btn_Left_bool)
      .Field("Btn_Right_bool", &S::Btn_Right_bool)
      .Field("Btn_Jump_bool", &S::Btn_Jump_bool)
      .Field("JustPressedSpace", &S::JustPressedSpace)
      .Field("JumpForceCount", &S::JumpForceCount)
      .Field("DoubleJump", &S::DoubleJump)
      .Field("DJ_available", &S::DJ_available)
      .Field("j2", &S::j2)
      .Field("IsGrounded", &S::IsGrounded)
      .Field("WallTouch", &S::WallTouch)
      .Field("GroundedToObjectsList", &S::GroundedToObjectsList)
      .Field("WalledToObjectsList", &S::WalledToObjectsList)
      .Field("walljump_count", &S::walljump_count)
      .Field("NoNeedForSafeJump_bool", &S::NoNeedForSafeJump_bool)
      .Field("FixStateTimer", &S::FixStateTimer)
      .Field("ContactStayCounter", &S::ContactStayCounter)
      .Field("ContactSilenceCounter", &S::ContactSilenceCounter)
      .Field("UpInTheAir_Counter", &S::UpInTheAir_Counter)
      .Field("Ground_X_MIN", &S::Ground_X_MIN)
      .Field("Ground_X_MAX", &S::Ground_X_MAX)
      .Field("Ground_Y_MIN", &S::Ground_Y_MIN)
      .Field("Ground_Y_MAX", &S::Ground_Y_MAX)
      .Field("stoping", &S::stoping)
      .Field("Freezz", &S::Freezz)
      .Field("Checking", &S::Checking)
      .Field("dashing", &S::dashing)
      .Field("canFi", &S::canFi)
      .Field("canFi2", &S::canFi2)
      .Field("dashOk", &S::dashOk)
      .Field("timeToDash", &S::timeToDash)
      .Field("timeToTrans", &S::timeToTrans)
      .Field("MaxSkillDash", &S::MaxSkillDash)
      .Field("isDieing", &S::isDieing)
      .Field("BVed", &S::BVed)
      .Field("tgbv", &S::tgbv)
      .Field("tgtrans", &S::tgtrans)
      .Field("isTransing", &S::isTransing)
      .Field("timeCheckingAdd", &S::timeCheckingAdd)
      .Field("ActiveCheckpoint", &S::ActiveCheckpoint)
      .Field("camTargetStartPos", &S::camTargetStartPos)
      .Field("camTargetStartIventPos", &S::camTargetStartIventPos)
      .Field("MySpriteOriginalScale", &S::MySpriteOriginalScale)
      .Field("WallGripEmissionRate", &S::WallGripEmissionRate)
      .Field("dangphattiengtreo", &S::dangphattiengtreo)
      .Method("Button_Left_press", &S::Button_Left_press)
      .Method("Button_Left_release", &S::Button_Left_release)
      .Method("Button_Right_press", &S::Button_Right_press)
      .Method("Button_Right_release", &S::Button_Right_release)
      .Method("Button_Jump_press", &S::Button_Jump_press)
      .Method("Button_Jump_release", &S::Button_Jump_release)
      .Method("Button_Dash_press", &S::Button_Dash_press)
      .Method("Button_Fi_press", &S::Button_Fi_press)
      .Method("Button_Fi2_press", &S::Button_Fi2_press)
      .Method("Button_Trans_press", &S::Button_Trans_press)
      .Method("bienhinhxuoi", &S::bienhinhxuoi)
      .Method("bienhinhnguoc", &S::bienhinhnguoc)
      .Method("Button_Check_press", &S::Button_Check_press)
      .Method("Button_Check_release", &S::Button_Check_release)
      .Method("CritEnemy", &S::CritEnemy)
      .Method("FootStep", &S::FootStep)
      .Method("NinjaBiXien", &S::NinjaBiXien)
      .Method("NinjaBiBan", &S::NinjaBiBan)
      .Method("NinjaBiBan2", &S::NinjaBiBan2)
      .Method("NinjaBiChay", &S::NinjaBiChay)
      .Method("NinjaBiChay2", &S::NinjaBiChay2)
      .Method("NinjaBiDinhDoc", &S::NinjaBiDinhDoc)
      .Method("NinjaBiMuoiDot", &S::NinjaBiMuoiDot)
      .Method("NinjaBiSetGiat", &S::NinjaBiSetGiat)
      .Method("NinjaBiXien2", &S::NinjaBiXien2)
      .Method("NinjaDies", &S::NinjaDies)
      .Method("NinjaDiesKillZone", &S::NinjaDiesKillZone)
      .Method("NinjaBiTrapDam", &S::NinjaBiTrapDam)
      .Method("Exp", &S::Exp)
      .Method("iDie", &S::iDie)
      .Method("BackToCP", &S::BackToCP)
      .Method("iReborn", &S::iReborn)
      .Method("iHetMang", &S::iHetMang)
      .Method("getct", &S::getct)
      .Method("EnterCheckPoint", &S::EnterCheckPoint)
      .Method("EnterCheckPointCash", &S::EnterCheckPointCash)
      .Method("CongBai1", &S::CongBai1)
      .Method("CongFinish", &S::CongFinish)
      .Method("CongPortal", &S::CongPortal)
      .Method("TrapHold", &S::TrapHold)
      .Method("AnTien", &S::AnTien)
      .Method("AnTienTo", &S::AnTienTo)
      .Method("AnDM", &S::AnDM)
      .Method("AnMau", &S::AnMau)
      .Method("AnScroll", &S::AnScroll)
      .Method("AnBV", &S::AnBV)
      .Method("NinjaKilledEnemy", &S::NinjaKilledEnemy)
      .Method("NinjaKilledEnemy2", &S::NinjaKilledEnemy2)
      .Method("NinjaKilledEnemyNoRw", &S::NinjaKilledEnemyNoRw);
}

// ---- start-up ----

void NinjaMovementScript::Awake() {
  // Fetched before Start, whose reference check needs body_. The input service is optional:
  // ReadKeys and StopWalking skip the keyboard without it.
  body_ = GetComponent<Rigidbody2D>();
  input_ = runtime().GetService<Input>();
  dashStruck_.reserve(16);
}

// Names the first missing reference only, so a scene lacking several reports them one start at a
// time. The members checked here are dereferenced without a test elsewhere, for example camTarget
// in EaseCameraTarget; a new one used that way belongs in this chain.
bool NinjaMovementScript::CheckSceneReferences() {
  const char* missing = nullptr;
  if (!body_) missing = "Rigidbody2D";
  else if (!NinjaVisualRoot) missing = "NinjaVisualRoot";
  else if (!MySpriteOBJ) missing = "MySpriteOBJ";
  else if (!camTarget) missing = "camTarget";
  else if (!AnimatorController) missing = "AnimatorController";
  else if (!NinjaPlatformRootTemplate || !NinjaPlatformRootTemplate->GetComponent<nr::NinjaPlatformRoot>())
    missing = "NinjaPlatformRootTemplate (with a NinjaPlatformRoot)";
  if (!missing) return true;
  runtime().LogError(gameObject().Path() + ": NinjaMovementScript needs its " + missing + "; the hero stays still");
  return false;
}

void NinjaMovementScript::Start() {
  // The order of the steps below matters. FillHealth needs player, TakeHubSkillValues needs the
  // hub that StartOpeningFade finds, and ShowDisguiseSprite needs the preference that
  // WriteMissingPreferences may have to create.
  ready_ = CheckSceneReferences();
  if (!ready_) return;
  WriteMissingPreferences();
  player = scene().FindWithTag("Player");
  ApplySavedButtonLayout();
  FillHealth();
  PrepareTrails();
  StartOpeningFade();
  ResetSkillState();
  TakeHubSkillValues();
  ResetContactState();
  SpawnPlatformRoot();
  // The rate to use while gripping, kept for GripWall; the particles themselves start at 0.
  WallGripEmissionRate = 10;
  SetWallGripEmission(0);
  PlayerLooksRight = true;
  // Face mirrors the sprite from this scale, so it has to be taken before the first turn.
  MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
  FindLevelObjects();
  ShowDisguiseSprite();
}

// The scene's name in capitals plus a suffix: a scene called "Level3" gives "LEVEL3score".
std::string NinjaMovementScript::LevelTimeKey() const { return Upper(scene().name()) + "score"; }

// Fills in only the keys that are absent, so saved choices and scores survive. For the costume and
// the disguise the item's own key is set to 1 as well.
void NinjaMovementScript::WriteMissingPreferences() {
  PrefStore& prefs = runtime().prefs();
  const std::string scoreKey = LevelTimeKey();
  if (!prefs.HasKey(scoreKey)) {
    prefs.SetInt(scoreKey, 0);
    prefs.Save();
  }
  if (!prefs.HasKey("NinjaInUse")) {
    prefs.SetString("NinjaInUse", "NINJA1");
    prefs.SetInt("NINJA1", 1);
    prefs.Save();
  }
  if (!prefs.HasKey("TransInUse")) {
    prefs.SetString("TransInUse", "bienhinh_goccay");
    prefs.SetInt("bienhinh_goccay", 1);
    prefs.Save();
  }
}

void NinjaMovementScript::StartOpeningFade() {
  // A hub set in the scene is kept; the tag is searched only when there is none. Without a hub the
  // error is logged and the start goes on.
  if (!MainEventsLog_script) {
    GameObject* hub = scene().FindWithTag("MainEventLog");
    MainEventsLog_script = hub ? hub->GetComponent<MainEventsLog>() : nullptr;
  }
  if (MainEventsLog_script) MainEventsLog_script->FadeIn();
  else runtime().LogError(gameObject().Path() + ": no level hub (an object tagged \"MainEventLog\") to fade in");
  // He walks in to the right until the hub's fade ends.
  Btn_Right_bool = true;
  Btn_Left_bool = false;
}

void NinjaMovementScript::ResetSkillState() {
  canFi = canFi2 = true;
  dashing = isDieing = isTransing = dangphattiengtreo = false;
  // Makes the first direction press in Run set him to full speed at once.
  stoping = true;
  PlayerSpeedtg = PlayerSpeed;
  const float now = runtime().Now();
  // End times one second in the past, so that FeedAnimator sees the shield as already over: now <=
  // now - 1 is false.
  tgbv = tgtrans = now - 1;
  timeToDash = timeToTrans = now;
  timeCheckingAdd = 0;
}

void NinjaMovementScript::TakeHubSkillValues() {
  MainEventsLog* hub = MainEventsLog_script.get();
  // Without a hub the cooldowns and durations set on the component stay in force.
  if (!hub) return;
  DashCoolDown = hub->dashCoolDown;
  TransCoolDown = hub->transCoolDown;
  timeTrans = hub->transTime;
  timeBV = hub->timeBV;
}

void NinjaMovementScript::ResetContactState() {
  GroundedToObjectsList.clear();
  WalledToObjectsList.clear();
  GroundedToObjectsList.reserve(8);
  WalledToObjectsList.reserve(8);
  // Taken before the first Update, because EaseCameraTarget moves the target away from its
  // authored place.
  camTargetStartPos = camTarget->transform().localPosition();
  // The same place mirrored for facing left: an offset of (2, 1) becomes (-2, 1).
  camTargetStartIventPos = {-camTargetStartPos.x, camTargetStartPos.y, 0};
  // The box's defaults replace whatever limits the scene gave these reflected fields.
  const GroundBox box;
  Ground_X_MIN = box.xMin;
  Ground_X_MAX = box.xMax;
  Ground_Y_MIN = box.yMin;
  Ground_Y_MAX = box.yMax;
  DoubleJump = true;
  // Where he starts counts as the first checkpoint.
  ActiveCheckpoint = transform().position();
}

void NinjaMovementScript::SpawnPlatformRoot() {
  // CheckSceneReferences has already made sure that the template carries the component fetched
  // below. RideOn later moves this object to whatever he stands on or clings to.
  GameObject* root = scene().Instantiate(*NinjaPlatformRootTemplate, Vec3{0, 0, 0}, 0.0f, nullptr);
  root->SetName("NINJA_PlatformRoot");
  root->SetActive(true);
  // The nr:: prefix is needed because the member of the same name hides the type inside this
  // class.
  NinjaPlatformRoot = root->GetComponent<nr::NinjaPlatformRoot>();
}

void NinjaMovementScript::ApplySavedButtonLayout() {
  for (const ButtonSlot& b : kButtons) {
    // The fields are filled for all buttons first, whether or not a layout was saved. A button
    // that this scene lacks leaves its field null and is skipped below.
    GameObject* button = scene().FindByPath(b.path);
    this->*b.field = button ? button->GetComponent<RectTransform>() : nullptr;
  }
  const PrefStore& prefs = runtime().prefs();
  // This one key stands for the whole layout: if it is absent, no button is moved.
  if (!prefs.HasKey("button2leftx")) return;
  for (const ButtonSlot& b : kButtons) {
    RectTransform* button = (this->*b.field).get();
    if (!button) continue;
    // Only the shuriken button is resized, axis 0 being its width and axis 1 its height: a width
    // of 120 becomes 97.5 by 103, while one of 80 is left alone.
    if (b.field == &NinjaMovementScript::buttonfi && button->rect().w > kShurikenButtonMaxWidth) {
      button->SetSizeWithCurrentAnchors(0, kShurikenButtonSize.x);
      button->SetSizeWithCurrentAnchors(1, kShurikenButtonSize.y);
    }
    button->transform().SetPosition({prefs.GetFloat(b.keyX), prefs.GetFloat(b.keyY), 0});
  }
}

void NinjaMovementScript::FillHealth() {
  // Depends on player having been looked up by its tag; without a health component, health and bar
  // are left untouched.
  playerHealth = player ? player->GetComponent<PlayerHealth>() : nullptr;
  PlayerHealth* health = playerHealth.get();
  if (!health) return;
  health->startingHealth = kFullHealth;
  health->MaxHealth(kFullHealth);
  RefillHealth();
}

void NinjaMovementScript::RefillHealth() {
  PlayerHealth* health = playerHealth.get();
  if (!health) return;
  health->currentHealth = kFullHealth;
  if (Slider* bar = health->healthSlider.get()) {
    bar->SetValue(static_cast<float>(kFullHealth));
    // Moves the parent of the bar, so that the frame and the bar inside it shift together.
    if (Transform* frame = bar->transform().parent()) frame->SetLocalPosition(kHealthBarPlace);
  }
}

void NinjaMovementScript::PrepareTrails() {
  // A lambda cannot call itself by name, so it receives itself as its first argument. This way the
  // walk reaches children at any depth, including those below an object just switched off.
  auto visit = [](auto& self, Transform& t) -> void {
    for (Transform* child : t.children()) {
      GameObject& go = child->gameObject();
      if (go.name() == "TrailRenderer") go.SetActive(false);
      else if (go.name() == "DustTrail (1)") child->SetLocalPosition({-1, 0, 0});
      self(self, *child);
    }
  };
  visit(visit, transform());
}

void NinjaMovementScript::FindLevelObjects() {
  // A corpse set in the scene wins over the search, as does effectController below, whereas the
  // pool and the camera are looked up by tag each time and replace any value set before.
  if (!ragdollTotal)
    if (XacChetChay* corpse = scene().FindObjectOfType<XacChetChay>(true)) ragdollTotal = &corpse->gameObject();
  caiXac = ragdollTotal ? ragdollTotal->GetComponent<XacChetChay>() : nullptr;
  // The corpse may come inside the hero's prefab; it must not move with him once he has died.
  if (ragdollTotal && ragdollTotal->transform().parent()) ragdollTotal->transform().SetParent(nullptr);
  GameObject* pool = scene().FindWithTag("Pool");
  fiPool = pool ? pool->GetComponent<FiTieuPool>() : nullptr;
  Freezz = false;
  Checking = false;
  GameObject* cam = scene().FindWithTag("Cam");
  cameraScript = cam ? cam->GetComponent<CameraFollowTarget>() : nullptr;
  if (!effectController)
    if (GameObject* fx = scene().FindWithTag("Effect")) effectController = fx->GetComponent<EffectController>();
}

void NinjaMovementScript::ShowDisguiseSprite() {
  SpriteRenderer* renderer = Transformer ? Transformer->GetComponent<SpriteRenderer>() : nullptr;
  if (!renderer) return;
  // On a first run this is the default that WriteMissingPreferences stored. A name without a
  // sprite is only logged, and the renderer keeps what it shows.
  const std::string name = runtime().prefs().GetString("TransInUse");
  if (Sprite* s = runtime().resources().Get<Sprite>(name)) renderer->sprite = s;
  else runtime().Log(gameObject().Path() + ": no disguise sprite named \"" + name + "\"; keeping the default shape");
}

// ---- input ----

void NinjaMovementScript::Button_Left_press() {
  // Each press clears the opposite flag, so the direction pressed last wins and Run sees a single
  // direction.
  Btn_Left_bool = true;
  Btn_Right_bool = false;
}

void NinjaMovementScript::Button_Left_release() { Btn_Left_bool = false; }

void NinjaMovementScript::Button_Right_press() {
  Btn_Right_bool = true;
  Btn_Left_bool = false;
}

void NinjaMovementScript::Button_Right_release() { Btn_Right_bool = false; }

// Clears the walk, then takes it up again from keys that are still held, so that a player holding
// a key need not press it anew. With both directions held, right wins.
void NinjaMovementScript::StopWalking() {
  Btn_Left_bool = Btn_Right_bool = false;
  if (!input_) return;
  if (AnyHeld(*input_, kRightKeys)) Button_Right_press();
  else if (AnyHeld(*input_, kLeftKeys)) Button_Left_press();
}

void NinjaMovementScript::Button_Jump_press() {
  // A press during a dash, a freeze or a check is dropped, not stored for later.
  if (!ready_ || dashing || Freezz || Checking) return;
  Jump();
}

void NinjaMovementScript::FootStep() {
  if (MainEventsLog_script) MainEventsLog_script->Step();
}

void NinjaMovementScript::ReadKeys() {
  if (!input_) return;
  ReadSkillKeys();
  ReadDisguiseKeys();
  const Input& in = *input_;
  // Presses are read before releases, so a key tapped within one frame ends up released. Changing
  // from left to right within one frame also works: the left release clears only the left flag.
  if (AnyDown(in, kLeftKeys)) Button_Left_press();
  if (AnyDown(in, kRightKeys)) Button_Right_press();
  if (in.GetKeyDown(kJumpKey)) Button_Jump_press();
  if (AnyUp(in, kLeftKeys)) Button_Left_release();
  if (AnyUp(in, kRightKeys)) Button_Right_release();
}

// ---- every frame ----

void NinjaMovementScript::Update() {
  if (!ready_) return;
  ReadKeys();
  const float dt = runtime().DeltaTime();
  // Seconds left in which he may still jump off a wall he has let go of. It stops just below zero,
  // and the users test for values above zero.
  if (walljump_count >= 0) walljump_count -= dt;
  EaseCameraTarget(dt);
  UpdateWallSound();
  HoldCheckPose(dt);
}

void NinjaMovementScript::EaseCameraTarget(float dt) {
  // While he is dying the target glides to his own position; otherwise it goes ahead of him on the
  // side he faces. Each frame covers a share of the remaining distance: a rate of 2 over 0.02 s
  // moves it by 4 percent. The clamp stops a long frame from overshooting.
  const Vec3 goal = isDieing ? Vec3{} : (PlayerLooksRight ? camTargetStartPos : camTargetStartIventPos);
  Transform& t = camTarget->transform();
  t.SetLocalPosition(Vec3::Lerp(t.localPosition(), goal, math::Clamp01(timeToMoveTarget * dt)));
}

void NinjaMovementScript::UpdateWallSound() {
  // The flag dangphattiengtreo remembers that the sound was started, so Play is called once per
  // cling instead of every frame, and Stop only after a Play. It is kept even when no audio source
  // is set.
  if (WallTouch && !IsGrounded) {
    if (!dangphattiengtreo) {
      if (AudioSource_Wall) AudioSource_Wall->Play();
      dangphattiengtreo = true;
    }
  } else if (dangphattiengtreo) {
    if (AudioSource_Wall) AudioSource_Wall->Stop();
    dangphattiengtreo = false;
  }
}

// ---- jumps ----

void NinjaMovementScript::Jump() {
  // Btn_Jump_bool lets FixedUpdate prolong the rise, and JustPressedSpace holds back the running
  // animation for some steps. Both are set even if no jump turns out to be possible.
  Btn_Jump_bool = true;
  JustPressedSpace = kJumpAnimationHold;
  if (IsGrounded) {
    GroundStyleJump();
    WallTouch = false;
    IsGrounded = false;
  } else if (DoubleJump && !WallTouch) {
    if (j2 == 2) GroundStyleJump();  // walked off an edge: the jump he did not make there
    else if (DJ_available) DoubleJumpNow();
  }
  // A positive walljump_count stands in for the wall he has just lost, so a slightly late press
  // still pushes him off.
  if ((WallTouch || walljump_count > 0) && !IsGrounded) WallJump();
}

// A jump along his visual up direction, so on a slope it leans with him. The old vertical speed is
// dropped first, which makes the height independent of whether he was rising or falling. JumpForce
// is used as a speed here, not as a force.
void NinjaMovementScript::GroundStyleJump() {
  DJ_available = true;
  JumpFeedback();
  JumpForceCount = kJumpSustain;
  const Vec2 v = body_->velocity();
  body_->SetVelocity(Vec2{v.x, 0} + VisualUp() * JumpForce);
  if (JumpParticles_floor) JumpParticles_floor->Emit(kFloorParticles);
  // Spends the ground jump. LandOn sets 2 again, and Jump reads a 2 in the air as a jump still
  // owed to him.
  j2 = 0;
}

// Goes straight up whatever his tilt and keeps the sideways speed. Clearing DJ_available limits
// him to one such jump until another jump or the end of a contact renews it.
void NinjaMovementScript::DoubleJumpNow() {
  DJ_available = false;
  JumpFeedback();
  JumpForceCount = kJumpSustain;
  body_->SetVelocity({body_->velocity().x, JumpForce});
  if (JumpParticles_doublejump) JumpParticles_doublejump->Emit(kDoubleJumpParticles);
}

void NinjaMovementScript::WallJump() {
  // No grace time is running, so he is jumping off a wall he still touches. The flag tells
  // OnCollisionExit2D not to open the grace time for the contact that this jump is about to end.
  if (walljump_count <= 0) NoNeedForSafeJump_bool = true;
  DJ_available = true;
  JumpFeedback();
  WallTouch = false;
  JumpForceCount = kJumpSustain;
  if (JumpParticles_wall) JumpParticles_wall->Emit(kWallParticles);
  body_->SetVelocity({0, 0});
  // The push is sideways only. GripWall turned him away from the wall, so the side he faces is the
  // way off it. The climb comes from FixedUpdate, which sets the vertical speed while
  // JumpForceCount lasts.
  body_->AddForce({(PlayerLooksRight ? 1.0f : -1.0f) * kWallJumpPush * JumpForce, 0});
}

void NinjaMovementScript::JumpFeedback() {
  if (AudioSource_Jump) AudioSource_Jump->Play();
  if (MainEventsLog_script) MainEventsLog_script->playerJump();
}

// ---- every physics step ----

void NinjaMovementScript::FixedUpdate() {
  if (!ready_) return;
  const float dt = runtime().DeltaTime();
  Rigidbody2D& rb = *body_;
  if (isDieing) {
    // Out of sight above his remains until the rebirth puts him back: he must not fall back into
    // view while the hub's boards are open.
    // Nor spin there, or he would be reborn lying on his side.
    rb.SetVelocity({0, 0});
    rb.SetAngularVelocity(0);
    // Needs no undoing at the rebirth: the normal branch below chooses the gravity again on its
    // first step.
    if (rb.gravityScale() != 0) rb.SetGravityScale(0);
  } else if (!Freezz && !Checking) {
    // A dash replaces walking, and Run would otherwise stop him whenever no direction is pressed.
    if (!dashing) Run(dt);
    const bool airborneOrWalled = !IsGrounded || WallTouch;
    // No gravity on the ground, where HoldOnGround presses him onto the surface instead, so he
    // does not creep down slopes. A dash also flies level. In the air and on walls gravityScalef
    // applies.
    const float gravity = dashing ? 0.0f : (airborneOrWalled ? gravityScalef : 0.0f);
    if (rb.gravityScale() != gravity) rb.SetGravityScale(gravity);
    // Overrides the falling speed with a slow slide: with a world gravity of -9.81 it is about
    // -0.1 units per second. The jump code further down runs later, so a wall jump can still lift
    // him.
    if (WallTouch && !IsGrounded) rb.SetVelocity({rb.velocity().x, kWallSlide * Physics2D::gravity(scene()).y});
    if (dashing) DashStep(dt);
    SelfRight(dt);
    if (Btn_Jump_bool && JumpForceCount > 0) {
      // While the button flag is set, each step restores the full rising speed, so a longer press
      // gives a higher jump. The count drains with time, and a ceiling contact sets it to 0, which
      // ends the rise at once.
      rb.SetVelocity({rb.velocity().x, JumpForce});
      JumpForceCount -= kJumpSustainRate * dt;
    }
    Watchdog();
  }
  FeedAnimator();
}

void NinjaMovementScript::Run(float dt) {
  Rigidbody2D& rb = *body_;
  // Exactly one flag must be set for him to walk. If both were set, neither branch below would run
  // and his speed would be left alone.
  const bool right = Btn_Right_bool && !Btn_Left_bool;
  const bool left = Btn_Left_bool && !Btn_Right_bool;
  if (right || left) {
    const float sign = right ? 1.0f : -1.0f;
    // On a wall he keeps facing away from it, because WallJump and HoldOnWall read the wall's side
    // from his facing. Elsewhere a turn swaps his speed at once instead of braking first;
    // disguised he turns too, but only the force below moves him.
    if (PlayerLooksRight != right && !WallTouch) {
      Face(right);
      if (!isTransing) rb.SetVelocity({sign * maxVelocity, rb.velocity().y});
    }
    // First step after standing still: he starts at maxVelocity without building up speed. The
    // flag is cleared so that later steps only add force.
    if (stoping && !WallTouch) {
      stoping = false;
      if (!isTransing) rb.SetVelocity({sign * maxVelocity, rb.velocity().y});
    }
    rb.AddForce(VisualRight() * (sign * PlayerSpeed * dt));
  } else if (!Btn_Left_bool && !Btn_Right_bool) {
    // Without a direction he stops dead sideways, in the air as well, while his fall or rise goes
    // on.
    rb.SetVelocity({0, rb.velocity().y});
    stoping = true;
  }
}

void NinjaMovementScript::SelfRight(float dt) {
  // The collision callbacks set this back to 0, so it counts steps without any contact. Only after
  // enough of them is he turned upright, which keeps a short hop or a bump from twisting him. A
  // lean to the left gives a negative, clockwise torque.
  ++UpInTheAir_Counter;
  if (UpInTheAir_Counter > kUprightDelaySteps && !IsGrounded && !WallTouch)
    body_->AddTorque(ContactNormals::Tilt(transform().up()) * kAirTorque * dt);
}

void NinjaMovementScript::Watchdog() {
  // The collision callbacks raise ContactStayCounter; finding it at 0 means that nothing reported
  // a contact since the last step. This catches contacts that end without an exit callback, for
  // instance when the object underfoot vanishes, which would leave him grounded in mid-air.
  if (ContactStayCounter == 0) ++ContactSilenceCounter;
  else ContactStayCounter = 0;
  if (ContactSilenceCounter > kSilentStepsAllowed && (IsGrounded || WallTouch)) ResetToAirborne();
}

// Does by force what OnCollisionExit2D does for each object: it ends both contact states, takes
// him off the platform root and empties the lists, whatever they still hold.
void NinjaMovementScript::ResetToAirborne() {
  DJ_available = true;
  IsGrounded = false;
  WallTouch = false;
  LeaveRoot();
  GroundedToObjectsList.clear();
  WalledToObjectsList.clear();
  SetWallGripEmission(0);
  FixStateTimer = 0;
  // Counts as a contact, so that the next Watchdog call does not book a silent step straight away.
  ContactStayCounter = 1;
  ContactSilenceCounter = 0;
}

// Runs on every physics step, also while he is dying, frozen or checking, because the end of the
// shield and of the disguise is noticed here.
void NinjaMovementScript::FeedAnimator() {
  const Vec2 v = body_->velocity();
  // The animator gets four times the squared speed, vertical part included: moving at 3 gives 36.
  // Its thresholds have to be set on that scale. For some steps after a jump press 0 is sent
  // instead.
  float horizontal = 4 * v.SqrLength();
  if (JustPressedSpace >= 1) {
    horizontal = 0;
    --JustPressedSpace;
  }
  Animator& anim = *AnimatorController;
  anim.SetFloat("HorizontalSpeed", horizontal);
  // On the ground small vertical jitters are hidden from the animator, unless the jump button is
  // down.
  anim.SetFloat("VerticalSpeed", IsGrounded && !Btn_Jump_bool ? 0.0f : v.y);
  anim.SetBool("Grounded", IsGrounded);
  anim.SetBool("Walled", WallTouch);
  // The timed states: the shield, and the disguise running out (also while held or checking).
  const float now = runtime().Now();
  BVed = now <= tgbv;
  if (isTransing && tgtrans < now) bienhinhnguoc();
}

// ---- contacts ----

bool NinjaMovementScript::Falling() const { return body_->velocity().y < 0; }

void NinjaMovementScript::OnCollisionEnter2D(const Collision2D& c) {
  if (!ready_ || !c.collider) return;
  // Sent before any contact handling, so the trap's effect comes first even if the same object
  // also serves as ground or wall.
  if (c.gameObject && c.gameObject->CompareTag("Trap")) gameObject().SendMessage("NinjaBiTrapDam");
  Rigidbody2D& rb = *body_;
  if (!IsGrounded && !WallTouch) {
    // Touching anything in the air cuts his vertical speed to a slight fall. The value has to be
    // below zero: Falling() must hold further down, or a wall met on the way up could not be
    // gripped.
    const Vec2 v = rb.velocity();
    const bool noDirection = !Btn_Left_bool && !Btn_Right_bool;
    rb.SetVelocity({noDirection ? v.x * kLandingSlowdown : v.x, kLandingDrop});
  }
  ++ContactStayCounter;
  ContactSilenceCounter = 0;
  UpInTheAir_Counter = 0;
  GameObject& o = c.collider->gameObject();
  const GroundBox box = Box();
  // The order of the tests matters: ceilings are sorted out first, then ground, and whatever
  // remains is a wall. With the default box a unit normal counts as ground up to a slope of about
  // 48 degrees, where its x reaches 0.75.
  for (const ContactPoint2D& p : c.contacts()) {
    if (ContactNormals::IsCeiling(p.normal)) {
      JumpForceCount = 0;
    } else if (ContactNormals::IsGround(p.normal, box)) {
      if (!Contains(GroundedToObjectsList, &o)) LandOn(o, p.normal);
    } else if (Falling() && !IsGrounded) {
      // With the speed at 0, Falling() turns false, so the remaining wall points of this contact
      // are passed over and the wall is gripped once.
      rb.SetVelocity({0, 0});
      if (!Contains(WalledToObjectsList, &o)) GripWall(o, p.normal);
    }
  }
}

// Expects an object that is not in the list yet; the caller checks. The double jump is withheld
// while he stands, and j2 = 2 grants him the ground jump, which he keeps if he walks off an edge.
// The force presses him against the surface, as gravity is about to be switched off.
void NinjaMovementScript::LandOn(GameObject& o, Vec2 n) {
  DJ_available = false;
  GroundedToObjectsList.emplace_back(&o);
  RideOn(o);
  j2 = 2;
  IsGrounded = true;
  body_->AddForce(n * -kLandingPress);
  // He slid down a wall onto the ground. Only the grip effects end here; WallTouch itself is
  // cleared by HoldOnGround at the next stay callback.
  if (WallTouch) {
    SetWallGripEmission(0);
    FixStateTimer = 0;
  }
}

void NinjaMovementScript::GripWall(GameObject& o, Vec2 n) {
  DJ_available = false;
  // FixStateFrom calls this without checking the list, so duplicates are kept out here.
  if (!Contains(WalledToObjectsList, &o)) WalledToObjectsList.emplace_back(&o);
  RideOn(o);
  WallTouch = true;
  // The normal points away from the wall, so n.x > 0 means a wall on his left and he looks right.
  // A dash keeps its direction.
  if (!dashing) Face(n.x > 0);
  SetWallGripEmission(static_cast<float>(WallGripEmissionRate));
}

void NinjaMovementScript::OnCollisionStay2D(const Collision2D& c) {
  if (!ready_ || !c.collider) return;
  UpInTheAir_Counter = 0;
  ++ContactStayCounter;
  const float dt = runtime().DeltaTime();
  if (!IsGrounded && !WallTouch) {
    // He touches something although he counts as airborne, for example after a contact that fitted
    // no case. The timer grows with each stay callback and lets that pass for a while, so a jump
    // just begun is not taken for a landing; then the contact points decide his state anew.
    if (++FixStateTimer > kFixStateSteps)
      for (const ContactPoint2D& p : c.contacts()) FixStateFrom(p, c.collider->gameObject());
  } else if (WallTouch && !IsGrounded) {
    HoldOnWall(c, dt);
  } else if (IsGrounded) {
    HoldOnGround(c, dt);
  }
}

// Sorts a point in the same order as OnCollisionEnter2D, but for a contact that already exists.
// Once a point has grounded him, the wall case is closed to the remaining points.
void NinjaMovementScript::FixStateFrom(const ContactPoint2D& p, GameObject& o) {
  if (ContactNormals::IsCeiling(p.normal)) {
    JumpForceCount = 0;
  } else if (ContactNormals::IsGround(p.normal, Box())) {
    DJ_available = false;
    FixStateTimer = 0;
    if (!Contains(GroundedToObjectsList, &o)) GroundedToObjectsList.emplace_back(&o);
    IsGrounded = true;
  } else if (Falling() && !IsGrounded) {
    FixStateTimer = 0;
    GripWall(o, p.normal);
  }
}

void NinjaMovementScript::HoldOnWall(const Collision2D& c, float dt) {
  // Runs only while he is walled and not grounded, so ground entries still listed are left over
  // and would wrongly count at the next exit.
  IsGrounded = false;
  GroundedToObjectsList.clear();
  const GameObject& o = c.collider->gameObject();
  if (!Contains(WalledToObjectsList, &o)) return;
  Rigidbody2D& rb = *body_;
  // He faces away from the wall, so the button for the side he faces means letting go. With the
  // wall on his left he holds on until right is pressed.
  const bool holding = (!Btn_Left_bool && !PlayerLooksRight) || (!Btn_Right_bool && PlayerLooksRight);
  for (const ContactPoint2D& p : c.contacts()) {
    const Vec2 n = p.normal;
    // A point at a ledge or corner pushes him off along its normal, while a real wall point below
    // pulls him against the wall.
    if (ContactNormals::IsGroundLike(n, Box())) {
      if (holding) rb.AddForce(n * kSurfacePush);
      continue;
    }
    if (holding) rb.AddForce(n * -kSurfacePush);
    // His up direction turned by 1.35 radians, about 77 degrees, toward the side he faces should
    // meet the wall's normal. Upright with the wall on his left, up (0, 1) becomes (0.98, 0.22)
    // against a normal of (1, 0): 12.7 degrees apart, so the torque turns him clockwise until he
    // leans that far away from the wall.
    const Vec2 cling = RotateThisVector(transform().up(), PlayerLooksRight ? -kClingAngle : kClingAngle);
    rb.AddTorque(ContactNormals::SteeringAngle(n, cling) * kWallTorque * dt);
  }
}

// Measures the contact points along his own right direction from his centre of mass. Points at
// -0.3 and 0.1 fail, because 0.1 does not reach the margin of 0.15 on the right. A single point
// can never satisfy both sides, and without points the start values fail as well.
bool NinjaMovementScript::SupportedUnderCentre(const Collision2D& c) const {
  const Vec2 centre = body_->worldCenterOfMass();
  const Vec2 right = VisualRight();
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (const ContactPoint2D& p : c.contacts()) {
    const float d = Vec2::Dot(p.point - centre, right);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  return lo <= -kSupportMargin && hi >= kSupportMargin;
}

void NinjaMovementScript::HoldOnGround(const Collision2D& c, float dt) {
  // Ground wins over wall: a grip still recorded from sliding down ends here.
  WallTouch = false;
  WalledToObjectsList.clear();
  const GameObject& o = c.collider->gameObject();
  if (!Contains(GroundedToObjectsList, &o)) return;
  Rigidbody2D& rb = *body_;
  const bool supported = SupportedUnderCentre(c);
  for (const ContactPoint2D& p : c.contacts()) {
    const Vec2 n = p.normal;
    if (ContactNormals::IsGroundLike(n, Box())) {
      const float steer = ContactNormals::SteeringAngle(n, transform().up());
      // The torque grows with the misalignment: 5 degrees off at a step of 0.02 s gives 5 × 1000 ×
      // 0.02 = 100. It acts even when he is not supported, so he can still turn back onto his
      // feet.
      rb.AddTorque(steer * kGroundTorque * dt);
      // The press would tip him over an edge that is all to one side of him, and pin him when he
      // has been knocked onto his side: then he is let go until he stands over his support again.
      if (supported && std::fabs(steer) < kPressedUpToTilt) rb.AddForce(n * -kLandingPress);
    } else {
      // A steep face of the object he stands on pushes him away, so he does not stick to its side.
      rb.AddForce(n * kSurfacePush);
    }
  }
}

void NinjaMovementScript::OnCollisionExit2D(const Collision2D& c) {
  if (!ready_ || !c.collider) return;
  // Other contacts that are still held raise this again through their stay callbacks; if none
  // does, Watchdog counts a silent step.
  ContactStayCounter = 0;
  const GameObject& o = c.collider->gameObject();
  // Leaving one of several touched objects changes nothing; the state ends with the last one.
  // Remove must also report that the object was listed, or leaving an unrelated object with the
  // list already empty would end the state again.
  if (Remove(GroundedToObjectsList, &o) && GroundedToObjectsList.empty()) {
    IsGrounded = false;
    DJ_available = true;
    LeaveRoot();
    FixStateTimer = 0;
  }
  if (Remove(WalledToObjectsList, &o) && WalledToObjectsList.empty()) {
    // He lost the wall without jumping, so a late wall jump is allowed for a short time. After a
    // wall jump the flag blocks this once and is then cleared for the next wall.
    if (!NoNeedForSafeJump_bool) walljump_count = kWallJumpGrace;
    DJ_available = true;
    NoNeedForSafeJump_bool = false;
    LeaveRoot();
    WallTouch = false;
    SetWallGripEmission(0);
    FixStateTimer = 0;
  }
}

// ---- helpers ----

Vec2 NinjaMovementScript::RotateThisVector(Vec2 v, float angle) {
  // The angle is in radians and positive values turn counter-clockwise: (1, 0) turned by half of
  // pi becomes (0, 1).
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

void NinjaMovementScript::Face(bool right) {
  PlayerLooksRight = right;
  // Always starts from the original scale instead of flipping the current one, so facing the same
  // way twice does not mirror him back.
  const Vec3 s = MySpriteOriginalScale;
  MySpriteOBJ->transform().SetLocalScale(right ? s : Vec3{-s.x, s.y, s.z});
}

void NinjaMovementScript::RideOn(GameObject& o) {
  nr::NinjaPlatformRoot* root = NinjaPlatformRoot.get();
  // Detached before the root is moved: he may still hang on it from the previous object, and
  // moving it would drag him along. Once attached again he follows the root, which is told through
  // RootedTo which object he is on.
  transform().SetParent(nullptr, true);
  if (!root) return;
  root->transform().SetPosition(o.transform().position());
  root->RootedTo = &o;
  transform().SetParent(&root->transform(), true);
}

void NinjaMovementScript::LeaveRoot() {
  nr::NinjaPlatformRoot* root = NinjaPlatformRoot.get();
  // Detaches him only from the root; if he has been put under another parent, that parent is left
  // in place.
  if (root && transform().parent() == &root->transform()) transform().SetParent(nullptr, true);
}

void NinjaMovementScript::SetWallGripEmission(float rate) {
  if (WallGripParticles) WallGripParticles->emissionRate = rate;
}

Vec2 NinjaMovementScript::VisualUp() const { return NinjaVisualRoot->transform().up(); }
Vec2 NinjaMovementScript::VisualRight() const { return NinjaVisualRoot->transform().right(); }

}  // namespace nr
