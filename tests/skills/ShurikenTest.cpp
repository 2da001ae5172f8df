// The shuriken throw and the pool: the cooldown, the ring order that hands the oldest shuriken back
// when all are in flight, what each kind of shuriken does to what it meets, and the camera band.
#include "SkillFixture.h"
#include "platform/core/Runtime.h"
#include "player/FiTieu.h"
#include "player/FiTieuGolden.h"
#include "player/FiTieuPool.h"

namespace nr::test {

class ShurikenTest : public SkillFixture {
 protected:
  void Throw() { Tap("Return"); }
  FiTieuPool* Pool() { return Get<FiTieuPool>("Pool"); }
  GameObject* Shuriken(const std::string& name) { return Find("Pool/" + name); }
  float HandX() { return hero->FiPos->transform().position().x; }

  // Sends a pooled shuriken off from `at`.
  void Launch(GameObject& s, Vec2 at) {
    // Placed while still inactive, so that anything activation starts already begins from `at`.
    s.transform().SetPosition({at.x, at.y, 0});
    s.SetActive(true);
  }
};

TEST_F(ShurikenTest, TheRingsHandOutTheirShurikensInTurnAndWrap) {
  LoadSettled("hero_flat.tmx");
  FiTieuPool* pool = Pool();
  ASSERT_EQ(pool->FiR.size(), 3u);
  ASSERT_EQ(pool->FiL.size(), 3u);
  // Seven rounds over three shurikens expect the indexes 0, 1, 2, 0, 1, 2, 0, so each ring wraps
  // twice. Taking right and left in turn also shows that neither ring advances the other.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pool->GetFiR(), pool->FiR[static_cast<size_t>(i % 3)].get()) << "throw " << i;
    EXPECT_EQ(pool->GetFiL(), pool->FiL[static_cast<size_t>(i % 3)].get()) << "throw " << i;
  }
}

TEST_F(ShurikenTest, AThrowSendsTheNextShurikenFromTheHandInTheFacingAndStartsTheFill) {
  LoadSettled("hero_flat.tmx");
  const float pressed = Now();
  Throw();
  GameObject* s = Shuriken("FiR0");
  EXPECT_TRUE(s->activeSelf());
  EXPECT_FALSE(hero->canFi);
  EXPECT_EQ(Hub()->ftime, hero->FiCoolDown);
  EXPECT_TRUE(Hub()->isFiFill);
  EXPECT_NEAR(Hub()->timeFiFill, pressed + hero->FiCoolDown, 0.02f);
  const float x0 = s->transform().position().x;
  Seconds(0.5);
  // At 10 units per second half a second covers 5 units; the tolerance of 0.25 is 0.025 s of
  // flight.
  EXPECT_NEAR(s->transform().position().x - x0, 10 * 0.5f, 0.25f);

  // A short press is enough to turn him; the facing stays left after the key is released, which
  // the next line but one requires before the second throw.
  KeyDown("a");
  Frames(3);
  KeyUp("a");
  ASSERT_FALSE(hero->PlayerLooksRight);
  Seconds(hero->FiCoolDown);
  Throw();
  // The left ring starts at its own first shuriken, although a right one has already been thrown.
  GameObject* left = Shuriken("FiL0");
  EXPECT_TRUE(left->activeSelf());
  EXPECT_NEAR(left->transform().position().x, HandX(), 0.2f);
  EXPECT_LT(left->transform().position().x, hero->transform().position().x);
}

TEST_F(ShurikenTest, ASecondThrowWaitsForTheCooldownEvenAfterTheFirstHit) {
  LoadSettled("hero_flat.tmx");
  // The box is 0.4 wide, so its near face is 1.3 ahead of the hero's centre. At 10 units per
  // second that takes at most about 0.13 s, inside the 0.2 s waited below.
  Target("Wall", Pos() + Vec2{1.5f, 0.25f}, {.tag = "Wall"});
  Throw();
  Seconds(0.2);
  ASSERT_FALSE(Shuriken("FiR0")->activeSelf()) << "it has hit the wall";
  Throw();
  EXPECT_EQ(Pool()->r, 1) << "still cooling down";
  // 0.2 s of the cooldown have already passed, so only the rest is waited for, with 0.05 s to
  // spare.
  Seconds(hero->FiCoolDown - 0.2 + 0.05);
  EXPECT_TRUE(hero->canFi);
  Throw();
  EXPECT_EQ(Pool()->r, 2);
}

TEST_F(ShurikenTest, WithEveryShurikenInFlightTheOldestJumpsBackToTheHand) {
  LoadSettled("hero_flat.tmx");
  // Shortened below the 0.1 s between throws, so that all three leave while the first is still
  // flying.
  hero->FiCoolDown = 0.05f;
  for (int i = 0; i < 3; ++i) {
    Throw();
    Seconds(0.1);
  }
  for (const char* name : {"FiR0", "FiR1", "FiR2"}) ASSERT_TRUE(Shuriken(name)->activeSelf()) << name;
  Throw();
  // The first shuriken had flown for about 0.3 s, or 3 units, so finding it at the hand means it
  // was taken back. The second, 0.2 s old and about 2 units out, must have been left alone.
  EXPECT_NEAR(Shuriken("FiR0")->transform().position().x, HandX(), 0.2f);
  EXPECT_GT(Shuriken("FiR1")->transform().position().x, HandX() + 1.5f);
}

TEST_F(ShurikenTest, ThrowsAreRefusedWhileDashingAndInTheCheckPose) {
  struct Case {
    const char* name;
    bool NinjaMovementScript::*flag;
  };
  for (const Case& c : {Case{"dashing", &NinjaMovementScript::dashing}, Case{"Check pose", &NinjaMovementScript::Checking}}) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    hero->*c.flag = true;
    Throw();
    // A refused throw must not cost a cooldown either: canFi stays true and the hub's fill never
    // starts.
    EXPECT_TRUE(hero->canFi);
    EXPECT_FALSE(Shuriken("FiR0")->activeSelf());
    EXPECT_FALSE(Hub()->isFiFill);
  }
}

// A row of three enemies and a wall behind them, struck by each kind of shuriken.
TEST_F(ShurikenTest, APlainShurikenStopsAtTheFirstTargetAGoldenOnePiercesToTheWall) {
  struct Case {
    const char* name;
    const char* shuriken;
    const char* message;
    int enemiesStruck;
    bool wallStruck;
  };
  const Case cases[] = {
      {"plain", "FiR0", "Hit", 1, false},
      {"golden", "GoldFiR", "Hit2", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    // From this point the enemies are centred 2, 3 and 4 units ahead and the wall 6, all at the
    // height of the flight, so a piercing shuriken meets them in that order.
    const Vec2 start = Pos() + Vec2{1, 2};
    std::vector<HitRecorder*> row;
    for (int i = 0; i < 3; ++i) row.push_back(Target("Enemy", start + Vec2{2.0f + i, 0}));
    HitRecorder* wall = Target("Wall", start + Vec2{6, 0}, {.tag = "Wall"});
    GameObject* s = Shuriken(c.shuriken);
    Launch(*s, start);
    Seconds(0.8);
    EXPECT_FALSE(s->activeSelf()) << "stopped";
    EXPECT_LT(s->transform().position().x, start.x + 6);
    for (int i = 0; i < 3; ++i) {
      const bool struck = i < c.enemiesStruck;
      EXPECT_EQ(row[static_cast<size_t>(i)]->Count(c.message) > 0, struck) << "enemy " << i;
      // Counts messages of any kind, so an enemy behind the one that stopped the shuriken can't
      // have been struck by a different message unnoticed.
      EXPECT_EQ(row[static_cast<size_t>(i)]->heard.size() > 0, struck) << "enemy " << i << " hears nothing else";
      // Each struck enemy must hear its hit strictly later than the one before, which rules out
      // one blow landing on the whole row at once.
      if (i > 0 && struck) {
        EXPECT_GT(row[static_cast<size_t>(i)]->First(c.message), row[static_cast<size_t>(i - 1)]->First(c.message));
      }
    }
    EXPECT_EQ(wall->Count(c.message) > 0, c.wallStruck);
    if (c.wallStruck) {
      // The wall is 0.4 wide, so its near face is 0.2 before its centre, 5.8 from the start. The
      // message carries that point of contact and not the wall's own position.
      EXPECT_NEAR(wall->heard.back().point.x, start.x + 6 - 0.2f, 0.01f) << "the point struck";
    }
  }
}

TEST_F(ShurikenTest, APushablePropIsPushedOnlyWhenItHasABodyAndNeverHearsAHit) {
  for (bool hasBody : {true, false}) {
    SCOPED_TRACE(hasBody ? "with a body" : "without a body");
    LoadSettled("hero_flat.tmx");
    const Vec2 start = Pos() + Vec2{1, 2};
    // The body has no gravity, so the prop hangs in the line of flight until it is struck, and its
    // speed afterwards comes from the push.
    HitRecorder* prop = Target("Prop", start + Vec2{2, 0}, {.tag = "PL", .size = {0.6f, 0.6f}, .body = hasBody});
    GameObject* s = Shuriken("FiR0");
    Launch(*s, start);
    Seconds(0.3);
    EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(prop->heard.empty());
    if (hasBody) {
      EXPECT_GT(prop->GetComponent<Rigidbody2D>()->velocity().x, 50.0f) << "a push of 200000";
    }
  }
}

TEST_F(ShurikenTest, AShurikenIsPutAwayBeyondTheCameraBandOrAfterItsLifetime) {
  LoadSettled("hero_flat.tmx");
  GameObject* s = Shuriken("FiR0");
  Launch(*s, Pos() + Vec2{1, 2});
  GameObject* cam = scene().FindWithTag("Cam");
  float lastX = 0;
  // The position is noted only while the shuriken is active, so lastX is the last place it was
  // seen flying. In its 3 s lifetime it could cover 30 units, so at 15 from the camera it is the
  // distance that ends the flight.
  ASSERT_TRUE(WaitUntil([&] {
    if (!s->activeSelf()) return true;
    lastX = s->transform().position().x;
    return false;
  }, 3.0));
  EXPECT_NEAR(lastX - cam->transform().position().x, 15.0f, 0.3f);

  GameObject* slow = Shuriken("FiR1");
  // At 1 unit per second it gets only 3 units far in 3 s and stays well inside the band, which
  // leaves the lifetime as the reason it is put away.
  slow->GetComponent<FiTieu>()->maxSpeed = 1;
  const float launched = Now();
  Launch(*slow, Pos() + Vec2{1, 2});
  ASSERT_TRUE(WaitUntil([&] { return !slow->activeSelf(); }, 4.0));
  EXPECT_NEAR(Now() - launched, 3.0f, 0.05f);
}

}  // namespace nr::test
