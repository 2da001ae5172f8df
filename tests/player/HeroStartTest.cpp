// The hero's start-up: saved keys, the saved touch-button layout, the walk-in during the opening
// fade, and what he takes from the level hub.
#include "HeroFixture.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/PlayerHealth.h"
#include "player/NinjaPlatformRoot.h"

namespace nr::test {

// Start-up runs with the first frame, not inside Load. Most tests here therefore call Load, change
// the scene, hub or components, and only then run Frames(1), so that start-up meets the prepared
// values. LoadSettled would be too late, as it plays the whole opening.
class HeroStartTest : public HeroFixture {};

TEST_F(HeroStartTest, HeWalksInToTheRightUntilTheOpeningFadeEnds) {
  Load("hero_flat.tmx");
  const float x0 = Pos().x;
  // No key is pressed in this test; the right flag comes from the walk-in itself. The two waits
  // add up to the fade plus 0.1 s, the same span LoadSettled uses.
  Seconds(MainEventsLog::kFadeSeconds * 0.6);
  EXPECT_TRUE(hero->Btn_Right_bool);
  EXPECT_FALSE(hero->Btn_Left_bool);
  EXPECT_GT(Vel().x, hero->maxVelocity * 0.9f);
  EXPECT_GT(Pos().x, x0 + 2);
  EXPECT_TRUE(hero->PlayerLooksRight);

  Seconds(MainEventsLog::kFadeSeconds * 0.4 + 0.1);
  EXPECT_FALSE(hero->Btn_Right_bool);
  EXPECT_FLOAT_EQ(Vel().x, 0);
  EXPECT_NEAR(hero->ActiveCheckpoint.x, Pos().x, 0.15f) << "where the walk-in ended is the first respawn point";
}

TEST_F(HeroStartTest, StartUpCreatesMissingKeysAndKeepsSavedOnes) {
  // Saved before loading, so start-up finds this key present and must leave it alone; the other
  // keys are missing and get their defaults.
  prefs().SetString("TransInUse", "bienhinh_thung");
  Load("hero_flat.tmx");
  Frames(1);
  EXPECT_TRUE(prefs().HasKey("TESTscore"));
  // The fallback of -1 separates a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().GetInt("TESTscore", -1), 0);
  EXPECT_EQ(prefs().GetString("NinjaInUse"), "NINJA1");
  EXPECT_EQ(prefs().GetInt("NINJA1"), 1);
  EXPECT_EQ(prefs().GetString("TransInUse"), "bienhinh_thung");
  EXPECT_FALSE(prefs().HasKey("bienhinh_goccay"));

  // A second start-up with a score already saved must not reset it to 0.
  prefs().SetInt("TESTscore", 41234);
  Load("hero_flat.tmx");
  Frames(1);
  EXPECT_EQ(prefs().GetInt("TESTscore"), 41234);
}

TEST_F(HeroStartTest, StartUpTakesTheHubsSkillValuesAndPreparesHisState) {
  Load("hero_flat.tmx");
  auto* hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
  // Four different numbers, so that a value copied into the wrong field shows up. They have to be
  // set before the first frame, when the hero copies them.
  hub->dashCoolDown = 9;
  hub->transCoolDown = 7;
  hub->transTime = 6;
  hub->timeBV = 15;
  Frames(1);
  EXPECT_EQ(hero->DashCoolDown, 9);
  EXPECT_EQ(hero->TransCoolDown, 7);
  EXPECT_EQ(hero->timeTrans, 6);
  EXPECT_EQ(hero->timeBV, 15);
  EXPECT_EQ(hero->MainEventsLog_script.get(), hub);
  EXPECT_TRUE(hero->DoubleJump);
  EXPECT_EQ(hero->PlayerSpeedtg, hero->PlayerSpeed);
  EXPECT_LT(hero->tgbv, rt().Now());
  EXPECT_FALSE(hero->BVed);
  // The second camera position mirrors the first in x, for when he faces left.
  EXPECT_EQ(hero->camTargetStartIventPos.x, -hero->camTargetStartPos.x);
  EXPECT_EQ(hero->player.get(), heroObject);
  EXPECT_TRUE(hero->fiPool);
  EXPECT_TRUE(hero->effectController);
  ASSERT_TRUE(hero->NinjaPlatformRoot);
  int roots = 0;
  // Adds one for each object with this name, so a second root would make the count 2.
  for (GameObject* go : scene().objects()) roots += go->name() == "NINJA_PlatformRoot";
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(hero->NinjaPlatformRoot->gameObject().name(), "NINJA_PlatformRoot");
  EXPECT_TRUE(hero->NinjaPlatformRoot->gameObject().activeInHierarchy());
}

TEST_F(HeroStartTest, TouchButtonsGoToTheirSavedPlacesAndMissingOnesAreSkipped) {
  // The pass without a layout has to come first: saved values outlast a Load, so the second pass
  // could not be undone.
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "layout saved" : "no saved layout");
    if (saved) {
      prefs().SetFloat("button2leftx", 140);
      prefs().SetFloat("button2lefty", 90);
      prefs().SetFloat("button2fix", 1100);
      prefs().SetFloat("button2fiy", 120);
    }
    // Done before the first frame, so that the buttons made here are in place when start-up looks
    // for them.
    Load("hero_flat.tmx");
    // A sparse canvas of our own: the level's HUD canvas goes first.
    if (GameObject* hud = scene().FindByPath("Canvas")) scene().Destroy(hud);
    GameObject* canvas = scene().CreateObject("Canvas");
    GameObject* play = scene().CreateObject("PlayButton", &canvas->transform());
    GameObject* skill = scene().CreateObject("Skill", &play->transform());
    auto button = [&](const char* name, GameObject* parent, Vec3 at) {
      GameObject* b = scene().CreateObject(name, &parent->transform());
      auto* rect = b->AddComponent<RectTransform>();
      rect->sizeDelta = {120, 120};
      b->transform().SetPosition(at);
      return rect;
    };
    RectTransform* left = button("Left", play, {5, 5, 0});
    RectTransform* fi = button("Fi", skill, {6, 6, 0});
    Frames(1);
    EXPECT_EQ(hero->buttonleft.get(), left);
    EXPECT_EQ(hero->buttonfi.get(), fi);
    EXPECT_FALSE(hero->buttonright) << "not in this scene";
    EXPECT_EQ(left->transform().position(), saved ? Vec3(140, 90, 0) : Vec3(5, 5, 0));
    // With a layout saved, the button moves from (6, 6) to (1100, 120) and also shrinks from 120 x
    // 120 to 97.5 x 103; without one it keeps both. The left button moves but keeps its size.
    EXPECT_EQ(fi->transform().position(), saved ? Vec3(1100, 120, 0) : Vec3(6, 6, 0));
    EXPECT_EQ(fi->size(), saved ? Vec2(97.5f, 103) : Vec2(120, 120)) << "a wide shuriken button is resized";
    EXPECT_EQ(left->size(), Vec2(120, 120));
  }
}

TEST_F(HeroStartTest, StartUpFillsTheHealthAndPlacesItsBar) {
  Load("hero_flat.tmx");
  GameObject* frame = scene().CreateObject("HealthBar");
  GameObject* barObject = scene().CreateObject("Slider", &frame->transform());
  barObject->AddComponent<RectTransform>();
  auto* bar = barObject->AddComponent<Slider>();
  auto* health = heroObject->GetComponent<PlayerHealth>();
  ASSERT_TRUE(health);
  health->healthSlider = bar;
  // Neither 60 nor 20 is the expected 100, so the checks pass only if both values are overwritten
  // by the end of the first frame.
  health->startingHealth = 60;
  health->currentHealth = 20;
  Frames(1);
  EXPECT_EQ(hero->playerHealth.get(), health);
  EXPECT_EQ(health->startingHealth, 100);
  EXPECT_EQ(health->currentHealth, 100);
  EXPECT_EQ(bar->maxValue, 100);
  EXPECT_EQ(bar->value(), 100);
  // It is the slider's parent that gets placed, and the position is local to that parent object's
  // own place in the scene.
  EXPECT_EQ(frame->transform().localPosition(), Vec3(-174, -13.25f, 0));
}

TEST_F(HeroStartTest, StartUpHidesTrailRenderersAndPlacesDustTrails) {
  Load("hero_flat.tmx");
  // A bare object without any renderer component, so start-up can only find it by its name.
  GameObject* trail = scene().CreateObject("TrailRenderer", &heroObject->transform());
  GameObject* visual = heroObject->FindChild("NinjaVisualRoot");
  GameObject* dust = scene().CreateObject("DustTrail (1)", &visual->transform());
  Frames(1);
  EXPECT_FALSE(trail->activeSelf());
  // The position is relative to NinjaVisualRoot, the object's parent here, so the dust sits one
  // unit to its left.
  EXPECT_EQ(dust->transform().localPosition(), Vec3(-1, 0, 0));
}

}  // namespace nr::test
