// Truc1 from end to end with the real hero, landmarks and hub: a pit costs a life and brings the
// hero back at the last checkpoint, the rescues of the revive board, and the finish that unlocks
// the next level.
#include "FlowFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "player/PlayerHealth.h"

namespace nr::test {

class Truc1RunTest : public FlowFixture {
 protected:
  void SetUp() override {
    Start();
    Seconds(MainEventsLog::kFadeSeconds + 0.5);
    ninja = hero();
    body = ninja->GetComponent<Rigidbody2D>();
  }
  Vec2 At(const std::string& name) { return Find(name)->transform().position().xy(); }
  void Place(Vec2 p) {
    body->SetPosition(p);
    body->SetVelocity({0, 0});
  }
  // Drops him into the first gap, onto its kill zone.
  void IntoThePit() {
    const Vec2 pit = At("FirstGapFloor");
    Place({pit.x, pit.y + 2});
    Seconds(1.0);
  }
  void Click(const std::string& path) { Get<Button>(path)->Click(); }

  NinjaMovementScript* ninja = nullptr;
  Rigidbody2D* body = nullptr;
};

TEST_F(Truc1RunTest, APitCostsALifeAndTheHeroIsRebornAtTheLastCheckpointItTook) {
  const Vec2 checkpoint = At("CheckpointBridge");
  Place({checkpoint.x - 1.5f, checkpoint.y + 0.2f});
  KeyDown("d");
  Seconds(0.6);
  KeyUp("d");
  ASSERT_NEAR(ninja->ActiveCheckpoint.x, checkpoint.x, 0.01f) << "taken on the way";

  const int lives = hub->Life;
  IntoThePit();
  EXPECT_EQ(hub->Life, lives - 1);
  EXPECT_TRUE(ninja->isDieing);
  Seconds(2.5);
  EXPECT_FALSE(ninja->isDieing);
  EXPECT_NEAR(ninja->transform().position().x, checkpoint.x, 0.3f);
  EXPECT_NEAR(ninja->transform().position().y, checkpoint.y, 1.0f);
  EXPECT_EQ(ninja->playerHealth->currentHealth, 100);
}

TEST_F(Truc1RunTest, WithNoLivesLeftTheReviveBoardOpensAndBothRescuesWork) {
  hub->Life = 1;
  IntoThePit();
  Seconds(1.0);
  ASSERT_TRUE(Shown("Canvas/HoiSinhCanvas"));

  Click("Canvas/HoiSinhCanvas/Box/WatchAds");
  ASSERT_TRUE(game.ads().Answer(true));
  EXPECT_EQ(hub->Life, 2);
  EXPECT_FALSE(Shown("Canvas/HoiSinhCanvas"));
  EXPECT_FALSE(ninja->isDieing) << "reborn at once";
  Seconds(2.0);

  hub->Life = 1;
  hub->coin = 3000;
  IntoThePit();
  Seconds(1.0);
  ASSERT_TRUE(Shown("Canvas/HoiSinhCanvas")) << "a video rescue is offered again";
  Click("Canvas/HoiSinhCanvas/Box/Revive");
  EXPECT_EQ(hub->Life, 2);
  EXPECT_EQ(prefs().GetInt("Coin"), 0);
  EXPECT_FALSE(ninja->isDieing);
  Seconds(2.0);

  hub->Life = 1;
  IntoThePit();
  Seconds(1.5);
  EXPECT_TRUE(Shown("Canvas/GameOverCamvas")) << "one paid rescue per level";
  EXPECT_FALSE(Shown("Canvas/HoiSinhCanvas"));
}

TEST_F(Truc1RunTest, TheFinishGateShowsTheBoardUnlocksTruc2AndNextLevelLoadsIt) {
  const Vec2 gate = At("FinishGate");
  Place({gate.x - 2, gate.y + 0.5f});
  KeyDown("d");
  Seconds(1.0);
  KeyUp("d");
  EXPECT_EQ(prefs().GetInt("Truc2"), 1);
  EXPECT_GT(prefs().GetInt("TRUC1score"), 0) << "the level time is written";
  Seconds(3.5);  // the board comes 4 s after the gate
  ASSERT_TRUE(Shown("Canvas/FinishCavas"));
  Seconds(2.0);  // its entrance brings the buttons in last
  Click("Canvas/FinishCavas/Box/NextLevel");
  Frames(2);
  EXPECT_EQ(scene().name(), "Truc2");
}

}  // namespace nr::test
