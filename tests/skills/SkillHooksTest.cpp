// The three cooldowns run independently; the hub's critical-hit call reaches the effect spawner;
// the dash clip's ghost images.
#include "SkillFixture.h"
#include "effects/EffectController.h"
#include "platform/anim/Animator.h"
#include "player/PlayerDash.h"

namespace nr::test {

class SkillHooksTest : public SkillFixture {};

TEST_F(SkillHooksTest, TheThreeSkillsCoolDownIndependently) {
  LoadSettled("hero_flat.tmx");
  Tap("Return");
  Tap("quote");
  Tap("l");
  EXPECT_FALSE(hero->canFi);
  EXPECT_FALSE(hero->canFi2);
  EXPECT_TRUE(hero->dashing) << "neither of the others holds the dash back";
  EXPECT_TRUE(Hub()->isFiFill && Hub()->isFiFill2 && Hub()->isDashFill);
  Seconds(hero->FiCoolDown + 0.02);
  EXPECT_TRUE(hero->canFi);
  EXPECT_FALSE(hero->canFi2) << "the sword's cooldown is longer";
  EXPECT_GT(hero->timeToDash, Now()) << "the dash cools down for the hub's dashCoolDown";
}

TEST_F(SkillHooksTest, ACriticalHitCallsTheSpawnersCritCry) {
  LoadSettled("hero_flat.tmx");
  EffectController* fx = hero->effectController.get();
  ASSERT_TRUE(fx);
  fx->timeToPlaySound = -1;
  Hub()->CritHUD({1, 1, 0});
  EXPECT_NEAR(fx->timeToPlaySound, Now() + EffectController::kCritSilence, 1e-4f);
}

TEST_F(SkillHooksTest, AGhostStandsAboveTheVisualFacingAsTheHeroDoes) {
  LoadSettled("hero_flat.tmx");
  GameObject* visual = heroObject->FindChild("NinjaVisualRoot/ninjaroot/MySpriteOBJ");
  auto* dash = visual->GetComponent<PlayerDash>();
  for (int i = 0; i < 2; ++i) {
    GameObject* g = scene().CreateObject("Ghost" + std::to_string(i));
    dash->DGhost.emplace_back(g);
  }
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    hero->PlayerLooksRight = right;
    visual->SendMessage("ShowGhost", 1);
    const Transform& g = dash->DGhost[1]->transform();
    EXPECT_EQ(g.localScale(), Vec3(right ? 1.0f : -1.0f, 1, 1));
    const Vec3 v = visual->transform().position();
    EXPECT_EQ(g.position(), Vec3(v.x, v.y + 2, 1));
  }
  visual->SendMessage("ShowGhost", 5);  // no such ghost: ignored
  EXPECT_EQ(dash->DGhost[0]->transform().position(), Vec3(0, 0, 0));
}

}  // namespace nr::test
