// The sword strike: its hit box in play for the strike, the message and splash by the struck
// object's tag, the cooldown, and a blade that neither tips its bearer nor hurts him.
#include <cmath>

#include "SkillFixture.h"
#include "player/PlayerHealth.h"
#include "player/sword.h"

namespace nr::test {

class SwordTest : public SkillFixture {
 protected:
  void Strike() { Tap("quote"); }
  GameObject* HitBox() { return hero->swordHitBox.get(); }
};

TEST_F(SwordTest, WhatTheStrikeMeetsHearsTheMessageOfItsTagAtItsOwnPosition) {
  struct Case {
    const char* tag;
    const char* message;  // null: left alone
  };
  const Case cases[] = {
      {"Enemy", "Hit2"}, {"Wall", "Hit"},    {"Metal", "Hit"}, {"Trap", "Hit"},      {"Wood", "Hit"},
      {"ThungGo", "Hit"}, {"Su", "Hit"},     {"Ong", "Hit"},   {"PL", nullptr},      {"Untagged", nullptr},
  };
  LoadSettled("hero_flat.tmx");
  std::vector<HitRecorder*> targets;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Vec2 at = Pos() + Vec2{0.9f, 0.1f + 0.05f * static_cast<float>(i)};
    targets.push_back(Target(cases[i].tag, at, {.tag = cases[i].tag, .size = {0.2f, 0.2f}}));
  }
  Steps(2);
  ASSERT_FALSE(HitBox()->activeSelf());
  Strike();
  Steps(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].tag);
    const HitRecorder& t = *targets[i];
    if (!cases[i].message) {
      EXPECT_TRUE(t.heard.empty());
      continue;
    }
    ASSERT_EQ(t.heard.size(), 1u);
    EXPECT_EQ(t.heard[0].message, cases[i].message);
    EXPECT_EQ(t.heard[0].point, t.transform().position().xy());
  }
  EXPECT_EQ(HitBox()->GetComponent<sword>()->vec.x, targets.back()->transform().position().x);
}

TEST_F(SwordTest, AStrikeLastsAMomentAndTheNextWaitsForTheCooldown) {
  LoadSettled("hero_flat.tmx");
  const float pressed = Now();
  Strike();
  EXPECT_TRUE(HitBox()->activeSelf());
  EXPECT_FALSE(hero->canFi2);
  EXPECT_EQ(Hub()->ftime2, hero->FiCoolDown2);
  EXPECT_TRUE(Hub()->isFiFill2);
  EXPECT_NEAR(Hub()->timeFiFill2, pressed + hero->FiCoolDown2, 0.02f);
  Seconds(NinjaMovementScript::kStrikeSeconds + 0.02);
  EXPECT_FALSE(HitBox()->activeSelf());
  Strike();
  EXPECT_FALSE(HitBox()->activeSelf()) << "still cooling down";
  Seconds(hero->FiCoolDown2 - NinjaMovementScript::kStrikeSeconds);
  EXPECT_TRUE(hero->canFi2);
  Strike();
  EXPECT_TRUE(HitBox()->activeSelf());
}

TEST_F(SwordTest, NoStrikeWhileDashingOrInTheCheckPose) {
  for (bool NinjaMovementScript::*flag : {&NinjaMovementScript::dashing, &NinjaMovementScript::Checking}) {
    LoadSettled("hero_flat.tmx");
    hero->*flag = true;
    Strike();
    EXPECT_TRUE(hero->canFi2);
    EXPECT_FALSE(HitBox()->activeSelf());
    EXPECT_FALSE(Hub()->isFiFill2);
  }
}

// The hit box weighs nothing: neither a standing nor a running strike turns him over, and a dash
// right after a strike still rushes its whole way over flat ground.
TEST_F(SwordTest, AStrikeLeavesHimUprightAndADashRightAfterItCoversItsFullDistance) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "running" : "standing");
    LoadSettled("hero_flat.tmx");
    if (running) {
      KeyDown("d");
      Seconds(0.4);
    }
    Strike();
    float tilt = 0;
    for (int i = 0; i < 12; ++i) {
      Steps(1);
      tilt = std::max(tilt, std::fabs(heroObject->transform().rotation()));
    }
    if (running) KeyUp("d");
    Frames(1);
    EXPECT_LT(tilt, 3.0f) << "degrees";
    EXPECT_TRUE(hero->IsGrounded);
    const float x0 = Pos().x;
    Tap("l");  // 0.25 s after the strike
    ASSERT_TRUE(hero->dashing);
    Seconds(NinjaMovementScript::kDashSeconds + 0.02);
    EXPECT_NEAR(Pos().x - x0, hero->dashSpeed * NinjaMovementScript::kDashSeconds, hero->dashSpeed * 2 * kStep);
  }
}

// The hero's own contact rules are about what touches him: a poisonous target struck by the blade
// beyond his body's reach is hit, and he keeps his health.
TEST_F(SwordTest, HisBladeOnAPoisonousTargetDoesNotPoisonHim) {
  LoadSettled("hero_flat.tmx");
  HitRecorder* bees = Target("Bees", Pos() + Vec2{1.0f, 0.1f}, {.tag = "Ong", .size = {0.2f, 0.2f}, .trigger = true});
  Steps(2);
  Strike();
  Steps(3);
  EXPECT_EQ(bees->Count("Hit"), 1);
  EXPECT_EQ(hero->playerHealth->currentHealth, NinjaMovementScript::kFullHealth);
  EXPECT_FALSE(hero->isDieing);
}

}  // namespace nr::test
