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
  // The three keys are tapped one after another with no wait between them, so each skill has to
  // start while the cooldowns of those before it are still running.
  Tap("Return");
  Tap("quote");
  Tap("l");
  EXPECT_FALSE(hero->canFi);
  EXPECT_FALSE(hero->canFi2);
  EXPECT_TRUE(hero->dashing) << "neither of the others holds the dash back";
  EXPECT_TRUE(Hub()->isFiFill && Hub()->isFiFill2 && Hub()->isDashFill);
  // Just past the throw's cooldown, the shortest of the three: canFi has to come back while the
  // sword and the dash are still waiting.
  Seconds(hero->FiCoolDown + 0.02);
  EXPECT_TRUE(hero->canFi);
  EXPECT_FALSE(hero->canFi2) << "the sword's cooldown is longer";
  EXPECT_GT(hero->timeToDash, Now()) << "the dash cools down for the hub's dashCoolDown";
}

TEST_F(SkillHooksTest, ACriticalHitCallsTheSpawnersCritCry) {
  LoadSettled("hero_flat.tmx");
  EffectController* fx = hero->effectController.get();
  ASSERT_TRUE(fx);
  // Set to a time already past, so the value checked below can only come from the hub's call.
  fx->timeToPlaySound = -1;
  Hub()->CritHUD({1, 1, 0});
  EXPECT_NEAR(fx->timeToPlaySound, Now() + EffectController::kCritSilence, 1e-4f);
}

TEST_F(SkillHooksTest, AGhostStandsAboveTheVisualFacingAsTheHeroDoes) {
  LoadSettled("hero_flat.tmx");
  GameObject* visual = heroObject->FindChild("NinjaVisualRoot/ninjaroot/MySpriteOBJ");
  auto* dash = visual->GetComponent<PlayerDash>();
  ASSERT_EQ(dash->DGhost.size(), 3u);
  // A ghost that were still a child would be carried along by the rush and mirrored with the hero.
  // Without a parent, its local scale and position are also its world ones, as the checks below
  // use them.
  for (const Ref<GameObject>& g : dash->DGhost) {
    ASSERT_TRUE(g);
    EXPECT_EQ(g->transform().parent(), nullptr) << g->name() << " left the hero, so it stays where it is shown";
  }
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    hero->PlayerLooksRight = right;
    visual->SendMessage("ShowGhost", 1);
    const Transform& g = dash->DGhost[1]->transform();
    EXPECT_EQ(g.localScale(), Vec3(right ? 1.0f : -1.0f, 1, 1));
    const Vec3 v = visual->transform().position();
    // The ghost goes 2 units above the visual, at a fixed depth of 1 whatever the visual's own z
    // is.
    EXPECT_EQ(g.position(), Vec3(v.x, v.y + 2, 1));
  }
  // Only ghost 1 has been shown so far. Ghost 0 serves as a witness that an index past the three
  // ghosts neither moves it nor wraps round to it.
  const Vec3 unshown = dash->DGhost[0]->transform().position();
  visual->SendMessage("ShowGhost", 5);  // no such ghost: ignored
  EXPECT_EQ(dash->DGhost[0]->transform().position(), unshown);
}

// The dash clip leaves the three afterimages behind him: each shows its fading images at the
// place it was left, on the hero's visual, and is gone again before the dash ends.
TEST_F(SkillHooksTest, ADashLeavesItsAfterimagesBehindHim) {
  LoadSettled("hero_flat.tmx");
  GameObject* visual = heroObject->FindChild("NinjaVisualRoot/ninjaroot/MySpriteOBJ");
  auto* dash = visual->GetComponent<PlayerDash>();
  // A ghost counts as shown while at least one of its child images is active; the ghost object's
  // own state says nothing here.
  auto shown = [&](const Ref<GameObject>& g) {
    for (Transform* image : g->transform().children())
      if (image->gameObject().activeSelf()) return true;
    return false;
  };
  const float x0 = Pos().x;
  Tap("l");
  bool seen[3] = {false, false, false};
  float leftAt[3] = {0, 0, 0};
  // Looks after every frame, because the images come and go during the dash and a single look at
  // its end would miss them. The check of seen[i] keeps the place of the first sighting.
  for (int f = 0; f < 20; ++f) {
    Frames(1);
    for (size_t i = 0; i < 3; ++i)
      if (shown(dash->DGhost[i]) && !seen[i]) {
        seen[i] = true;
        leftAt[i] = dash->DGhost[i]->transform().position().x;
      }
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(seen[i]) << "ghost " << i;
    // Pos() is now where he stands after the 20 frames, so each ghost must have been left more
    // than a unit behind that, yet by the next check not noticeably behind his starting point x0.
    EXPECT_LT(leftAt[i], Pos().x - 1) << "ghost " << i << " stays behind the dashing hero";
    EXPECT_GE(leftAt[i], x0 - 0.5f) << "ghost " << i;
  }
  Seconds(0.5);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(shown(dash->DGhost[i])) << "ghost " << i << " has faded";
}

}  // namespace nr::test
