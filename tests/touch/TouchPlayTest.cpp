// Playing with the fingers: the sprite arrow and jump buttons over a level, and two fingers on the
// level's own touch controls through an input script.
#include "Lessons.h"
#include "TouchFixture.h"
#include "app/ScriptDriver.h"
#include "menus/CameraTouchControl.h"
#include "menus/Touch_BTN_Arrows.h"
#include "menus/Touch_BTN_Jump.h"
#include "menus/Touch_BTN_Resume.h"
#include "level/MainEventsLog.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

// Sprite buttons with trigger boxes are set in the sky of a real level, and fake touches on them
// must steer the hero through the camera's touch dispatcher. A test turns a button's world
// position into a screen point, sends a touch phase for a finger number, lets frames run where
// movement is needed, then reads the hero's button flags and position. Because the camera follows
// the hero, screen points are worked out afresh for each touch. The last test leaves the sprites
// out and plays the level's own controls from a timed input script, which a frame hook feeds to
// the game.
class SpriteArrowsTest : public TouchFixture {
 protected:
  static constexpr int kButtonLayer = 5;

  void SetUp() override {
    SeeAllLessons(prefs());
    LoadScene("Truc1");
    Seconds(1.5);  // the opening walk-in ends with the fade
    camera = Camera::Main(scene());
    // The level's own dispatcher, made to answer on the buttons' layer.
    auto* dispatcher = camera->gameObject().GetComponent<CameraTouchControl>();
    if (!dispatcher) dispatcher = camera->gameObject().AddComponent<CameraTouchControl>();
    // The bit is or-ed in, so whatever layers the dispatcher already answers on stay in its mask.
    dispatcher->IncludeThisLayer |= LayerBit(kButtonLayer);
    const Vec3 c = camera->transform().position();
    // High in the sky, out of the hero's way: the arrows left, the jump button right.
    arrows = &Button("Arrows", {c.x - 4, c.y + 2.5f})->AddComponent<Touch_BTN_Arrows>()->gameObject();
    jump = &Button("Jump", {c.x + 4, c.y + 2.5f})->AddComponent<Touch_BTN_Jump>()->gameObject();
    arrows->GetComponent<Touch_BTN_Arrows>()->NinjaMovScript = hero();
    jump->GetComponent<Touch_BTN_Jump>()->NinjaMovScript = hero();
    Frames(1);
  }
  // Each box is 2 by 1.5 units and a trigger, so it can be hit by a touch without blocking
  // anything that moves. With centres 4 units either side of the camera, the arrows cover -5 to -3
  // and the jump button 3 to 5, so one touch can't land on both.
  GameObject* Button(const std::string& name, Vec2 at) {
    GameObject* b = scene().CreateObject(name);
    b->SetLayer(kButtonLayer);
    b->transform().SetPosition({at.x, at.y, 0});
    auto* box = b->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1.5f});
    box->SetIsTrigger(true);
    return b;
  }
  // Where a point beside a button's centre is on the screen now (the camera follows the hero).
  Vec2 On(GameObject* button, float dx) {
    // The box reaches 1 unit either side of its centre, so the offsets of 0.5 and -0.5 used below
    // fall well inside the right and left halves. A point kept from before some frames ran would
    // be stale once the camera had moved.
    const Vec3 p = button->transform().position();
    const Vec3 s = camera->WorldToScreenPoint({p.x + dx, p.y, 0});
    return {s.x, s.y};
  }
  // A fixed pixel low on the screen, while the sprite buttons sit above the camera's centre.
  Vec2 Nowhere() { return {640, 40}; }
  NinjaMovementScript* hero() { return scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>(); }
  float heroX() { return hero()->transform().position().x; }

  // Set by SetUp before each test body runs; they point into the loaded scene, so they are good
  // only while that scene is.
  Camera* camera = nullptr;
  GameObject* arrows = nullptr;
  GameObject* jump = nullptr;
};

TEST_F(SpriteArrowsTest, PressingLeftOfTheCentreRunsLeftAndSlidingAcrossItTurnsRound) {
  const float x0 = heroX();
  Touch(0, TouchPhase::Began, On(arrows, -0.5f));
  Frames(30);
  EXPECT_TRUE(hero()->Btn_Left_bool);
  EXPECT_LT(heroX(), x0 - 0.5f);
  Touch(0, TouchPhase::Moved, On(arrows, 0.5f));
  Frames(1);
  EXPECT_TRUE(hero()->Btn_Right_bool) << "turned without lifting the finger";
  EXPECT_FALSE(hero()->Btn_Left_bool);
  // The second run is measured from the turning point, since after 30 frames to the left he may
  // still be left of x0 when the 20 frames to the right are over.
  const float x1 = heroX();
  Frames(20);
  EXPECT_GT(heroX(), x1);
  Touch(0, TouchPhase::Ended, On(arrows, 0.5f));
  // No frames are run after the lift, so both flags must be clear by the time Touch returns.
  EXPECT_FALSE(hero()->Btn_Left_bool);
  EXPECT_FALSE(hero()->Btn_Right_bool);
}

TEST_F(SpriteArrowsTest, AFingerThatSlidesOffTheArrowsAndLiftsStopsTheHero) {
  Touch(0, TouchPhase::Began, On(arrows, 0.5f));
  Touch(0, TouchPhase::Moved, On(arrows, -0.5f));  // turned left first
  Frames(1);
  ASSERT_TRUE(hero()->Btn_Left_bool);
  // The finger leaves the box before it lifts, so the lift itself happens over no button. If the
  // arrows let go only for a lift above them, he would run on for ever.
  Touch(0, TouchPhase::Moved, Nowhere());
  Touch(0, TouchPhase::Ended, Nowhere());
  EXPECT_FALSE(hero()->Btn_Left_bool) << "the held direction is let go, not the one pressed first";
  EXPECT_FALSE(hero()->Btn_Right_bool);
  EXPECT_FALSE(arrows->GetComponent<Touch_BTN_Arrows>()->IsPressed);
  Touch(0, TouchPhase::Began, On(arrows, 0.5f));
  Touch(0, TouchPhase::Canceled, On(arrows, 0.5f));
  EXPECT_FALSE(hero()->Btn_Right_bool) << "a cancelled touch lets go too";
}

TEST_F(SpriteArrowsTest, TwoFingersRunAndJumpEachOnTheirOwn) {
  Touch(0, TouchPhase::Began, On(arrows, 0.5f));
  // He is already running when y0 is taken, so the height gained afterwards comes from the second
  // finger's press.
  Frames(10);
  const float y0 = hero()->transform().position().y;
  Touch(1, TouchPhase::Began, On(jump, 0));
  Frames(12);
  EXPECT_TRUE(hero()->Btn_Jump_bool);
  EXPECT_GT(hero()->transform().position().y, y0 + 0.3f) << "jumped";
  EXPECT_TRUE(hero()->Btn_Right_bool) << "while still running";
  // Finger 1 lifts on the same spot that finger 0 holds, so position alone can't tell the two
  // apart: the arrows have to go by the finger number.
  Touch(1, TouchPhase::Ended, On(arrows, 0.5f));  // the jumping finger lifts over the arrows
  EXPECT_TRUE(hero()->Btn_Right_bool) << "only the finger that pressed the arrows lets them go";
  Touch(0, TouchPhase::Ended, On(arrows, 0.5f));
  EXPECT_FALSE(hero()->Btn_Right_bool);
}

TEST_F(SpriteArrowsTest, ResumeTellsTheHubThePauseIsOver) {
  auto* hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
  const Vec3 c = camera->transform().position();
  GameObject* resume = Button("Resume", {c.x, c.y + 2.5f});
  resume->AddComponent<Touch_BTN_Resume>()->mainScript = hub;
  Frames(1);
  // Both flags are raised by hand so that the lift has something to clear, and the check between
  // press and lift can catch a button that acts too early.
  hub->pausing = hub->AdShow = true;
  Touch(0, TouchPhase::Began, On(resume, 0));
  EXPECT_TRUE(hub->pausing) << "nothing before the finger lifts";
  Touch(0, TouchPhase::Ended, On(resume, 0));
  EXPECT_FALSE(hub->pausing);
  EXPECT_FALSE(hub->AdShow);
}

// The level's own on-screen controls, two fingers at once, written as an input script.
class TwoFingerScriptTest : public GameFixture {};

TEST_F(TwoFingerScriptTest, OneFingerRunsWhileTheOtherJumps) {
  app::ScriptDriver driver(game, InputScript::Parse("1.50 touch 0 began 290 110   # run right\n"
                                                    "2.00 touch 1 began 1160 120  # jump\n"
                                                    "2.10 touch 1 ended 1160 120\n"
                                                    "2.60 touch 0 ended 290 110\n",
                                                    "two_fingers.txt"));
  rt().SetFrameHook([&](Runtime&) {
    // Feed comes before BeginFrame so that script lines whose time has come are handed over before
    // the input opens its frame; in the other order they could arrive a frame late.
    driver.Feed();
    game.input().BeginFrame();
  });
  SeeAllLessons(prefs());
  LoadScene("Truc1");
  auto* hero = scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>();
  // 1.9 s lies between the first finger's press at 1.50 and the second's at 2.00, so the position
  // is taken while he runs but has not yet jumped.
  Seconds(1.9);
  const Vec3 before = hero->transform().position();
  EXPECT_TRUE(hero->Btn_Right_bool);
  // The jump finger went down 0.25 s ago and lifted 0.15 s ago, while the running finger stays
  // down until 2.60.
  Seconds(0.35);  // 2.25 s
  EXPECT_GT(hero->transform().position().y, before.y + 0.3f) << "jumped";
  EXPECT_TRUE(hero->Btn_Right_bool) << "and still runs";
  Seconds(0.5);  // 2.75 s
  EXPECT_FALSE(hero->Btn_Right_bool);
  EXPECT_GT(hero->transform().position().x, before.x + 0.5f);
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

}  // namespace nr::test
