// What level objects tell the hero: checkpoints, finish gates, trap holds, pickups and kills.
#include <functional>

#include "LifeFixture.h"
#include "app/ScriptDriver.h"
#include "platform/input/InputScript.h"
#include "player/CameraFollowTarget.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr::test {

// Calls the hero's methods as checkpoints, gates, traps and pickups would, and reads the outcome
// from the hero, the hub, the camera, the preferences and the event log. The marker and the
// diamond are inactive templates from which the hero makes active or moving copies under the same
// name, so the counts leave the template out by its address. The kill test sends its calls through
// an input script instead, which also covers the parsing of the point.
class LevelObjectsTest : public LifeFixture {};

TEST_F(LevelObjectsTest, ACheckpointBecomesTheRespawnPointAndAPaidOneLeavesAMarker) {
  Start();
  hero->EnterCheckPoint({12, 3, 0});
  EXPECT_EQ(hero->ActiveCheckpoint, (Vec3{12, 3, 0}));

  GameObject* marker = scene().CreateObject("CheckMarker");
  marker->SetActive(false);
  hero->checkParticleInstance = marker;
  // The price is below what he has: 25 - 10 leaves the 15 checked at the end.
  hub->checkCoin = 10;
  hub->coin = 25;
  const Vec3 here = heroObject->transform().position();
  hero->EnterCheckPointCash(here);
  EXPECT_EQ(hero->ActiveCheckpoint, here);
  int markers = 0;
  for (GameObject* o : scene().objects()) markers += o != marker && o->name() == "CheckMarker" && o->activeSelf();
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(hub->coin, 15) << "the hub takes the price";
}

TEST_F(LevelObjectsTest, AGateTakesTheControlsTurnsTheCameraFinishesAndWritesTheTimeUnlessInGodMode) {
  struct Case {
    const char* gate;
    void (NinjaMovementScript::*enter)(GameObject*);
    int kind;
    bool runsOn;
    bool godMode;
  };
  // The portal is the one gate here that does not keep him running to the right.
  const Case cases[] = {
      {"CongFinish", &NinjaMovementScript::CongFinish, 0, true, false},
      {"CongBai1", &NinjaMovementScript::CongBai1, 1, true, false},
      {"CongPortal", &NinjaMovementScript::CongPortal, 2, false, false},
      {"CongFinish in god mode", &NinjaMovementScript::CongFinish, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    // A known old score shows whether the gate wrote: god mode must leave 777 in place, the other
    // cases must replace it.
    prefs().SetInt("TESTscore", 777);
    Start(5, c.godMode);
    Seconds(1.0);
    GameObject* gate = scene().CreateObject("Gate");
    const float loadedFor = rt().TimeSinceLevelLoad();
    std::invoke(c.enter, *hero, gate);
    EXPECT_FALSE(hub->PlayCanvas->activeSelf());
    EXPECT_EQ(hero->Btn_Right_bool, c.runsOn);
    EXPECT_FALSE(hero->Btn_Left_bool);
    EXPECT_EQ(hero->cameraScript->FollowTargetOBJ.get(), gate);
    EXPECT_EQ(hub->kieucong, c.kind);
    // The time is stored in whole milliseconds, so 3.2 s after loading gives about 3200; the
    // tolerance of 1 covers rounding.
    if (c.godMode) EXPECT_EQ(prefs().GetInt("TESTscore"), 777);
    else EXPECT_NEAR(prefs().GetInt("TESTscore"), loadedFor * 1000, 1);
  }
}

TEST_F(LevelObjectsTest, ATrapHoldFreezesHimForItsTimeWithTheBearTrapOrTheCageSound) {
  struct Case {
    float hold;
    const char* voice;
  };
  for (const Case c : {Case{3.0f, "trap_bear"}, Case{3.5f, "trap_cage"}}) {
    SCOPED_TRACE(c.hold);
    Start();
    hero->TrapHold(c.hold);
    EXPECT_TRUE(hero->Freezz);
    EXPECT_NE(LastClip("MainEventLog/DashVoice").find(c.voice), std::string::npos) << LastClip("MainEventLog/DashVoice");
    // Looks 0.1 s before and 0.1 s after the end: a hold of 3.0 still freezes him at 2.9 and has
    // let go at 3.1.
    Seconds(c.hold - 0.1);
    EXPECT_TRUE(hero->Freezz);
    Seconds(0.2);
    EXPECT_FALSE(hero->Freezz);
  }
}

TEST_F(LevelObjectsTest, AShieldPickupShieldsForTheHubsShieldTime) {
  Start();
  hero->AnBV();
  Seconds(hero->timeBV - 0.1);
  EXPECT_TRUE(hero->BVed);
  Seconds(0.2);
  EXPECT_FALSE(hero->BVed);
}

// The kill reports come from an input script, as a soldier's death would make them: with the point
// where the enemy fell.
TEST_F(LevelObjectsTest, KillsCountForTheDashAndAboutAThirdDropADiamond) {
  Start();
  GameObject* diamond = scene().CreateObject("Diamond");
  // Without gravity, the upward speed checked at the end can come only from a push given to the
  // drop.
  diamond->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  diamond->SetActive(false);
  hero->dm = diamond;
  const int kills = 300;
  // The reports share one moment slightly ahead, so that it has not passed when the driver starts
  // and the six frames below reach it.
  const double at = rt().time().unscaledTime + 0.05;
  std::string lines;
  for (int i = 0; i < kills; ++i) lines += std::to_string(at) + " call Player NinjaKilledEnemy 12.5,20\n";
  for (int i = 0; i < 10; ++i) lines += std::to_string(at) + " call Player NinjaKilledEnemyNoRw 12.5,20\n";
  app::ScriptDriver driver(game, InputScript::Parse(lines, "kills"));
  // The driver has to feed its input before BeginFrame() takes in the frame's input.
  rt().SetFrameHook([&](Runtime&) {
    driver.Feed();
    game.input().BeginFrame();
  });
  Frames(6);
  // The hook above refers to the local driver, so it is replaced before the driver goes out of
  // scope.
  rt().SetFrameHook([this](Runtime&) { game.input().BeginFrame(); });
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  // Kills without a reward count for the dash as well: 300 + 10.
  EXPECT_EQ(hero->dashOk, kills + 10);
  EXPECT_TRUE(hero->GroundedToObjectsList.empty());
  int drops = 0;
  for (GameObject* o : scene().objects())
    if (o != diamond && o->name() == "Diamond") {
      ++drops;
      // The drop appears at the x given in the report, not where the hero stands.
      EXPECT_NEAR(o->transform().position().x, 12.5f, 0.1f);
    }
  // Drops are a matter of chance, so the count has a wide band: 300 kills should give 100, and 70
  // to 130 pass.
  EXPECT_NEAR(drops, kills / 3, kills / 10);
  Steps(2);
  for (GameObject* o : scene().objects())
    if (o != diamond && o->name() == "Diamond") {
      EXPECT_GT(o->GetComponent<Rigidbody2D>()->velocity().y, 0) << "pushed up";
    }
}

}  // namespace nr::test
