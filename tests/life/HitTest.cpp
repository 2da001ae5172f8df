// What enemies and traps do to the hero: protections, god mode, damage by level and the trigger tags.
#include <functional>

#include "LifeFixture.h"
#include "platform/physics/BoxCollider2D.h"

namespace nr::test {

namespace {

// Runs the hero's reaction methods through one table of member pointers and checks the health each
// one takes against a range. The main test reloads the level for each measurement, plain, dashing
// and shielded, so health starts at 100 and the damage is 100 - Health(). Other tests reuse the
// rows on the first level and in god mode, where the table's damage range does not apply. The tag
// test makes real trigger colliders instead of calling the methods, which shows the tag leading to
// the reaction.
struct Reaction {
  const char* name;
  void (NinjaMovementScript::*hit)();
  bool ignoredWhileDashing, ignoredWhileShielded;
  int minDamage, maxDamage;  // outside the first level, inclusive
};

// A flag set to true means that the hit costs nothing: NinjaBiChay with false, true hurts through
// a dash but not through the shield. Equal bounds demand an exact amount, such as 50 for
// NinjaBiTrapDam.
const Reaction kReactions[] = {
    {"NinjaBiXien", &NinjaMovementScript::NinjaBiXien, true, true, 20, 49},
    {"NinjaBiBan", &NinjaMovementScript::NinjaBiBan, true, true, 20, 49},
    {"NinjaBiBan2", &NinjaMovementScript::NinjaBiBan2, true, true, 50, 69},
    {"NinjaBiChay", &NinjaMovementScript::NinjaBiChay, false, true, 20, 49},
    {"NinjaBiChay2", &NinjaMovementScript::NinjaBiChay2, false, true, 100, 100},
    {"NinjaBiDinhDoc", &NinjaMovementScript::NinjaBiDinhDoc, false, true, 20, 49},
    {"NinjaBiMuoiDot", &NinjaMovementScript::NinjaBiMuoiDot, false, true, 20, 49},
    {"NinjaBiSetGiat", &NinjaMovementScript::NinjaBiSetGiat, false, true, 20, 49},
    {"Exp", &NinjaMovementScript::Exp, false, true, 20, 49},
    {"NinjaDies", &NinjaMovementScript::NinjaDies, false, false, 20, 49},
    {"NinjaDiesKillZone", &NinjaMovementScript::NinjaDiesKillZone, false, false, 100, 100},
    {"NinjaBiTrapDam", &NinjaMovementScript::NinjaBiTrapDam, false, false, 50, 50},
};

// A trap that wants to know when it got the hero.
class KillListener : public Component {
  NR_COMPONENT(KillListener, Component)

 public:
  int heard = 0;
  void KilledPlayer() { ++heard; }
  // Registers KilledPlayer under its name, so that a caller can reach it without knowing this
  // class.
  static void Reflect(TypeBuilder<KillListener>& t) { t.Method("KilledPlayer", &KillListener::KilledPlayer); }
};

}  // namespace

class HitTest : public LifeFixture {};

TEST_F(HitTest, EachReactionTakesItsDamageAndRespectsItsProtections) {
  for (const Reaction& r : kReactions) {
    SCOPED_TRACE(r.name);
    Start();
    std::invoke(r.hit, *hero);
    const int taken = 100 - Health();
    EXPECT_GE(taken, r.minDamage);
    EXPECT_LE(taken, r.maxDamage);
    EXPECT_EQ(hero->isDieing, taken >= 100);

    Start();
    // No step runs between setting the flag and the hit, so the hero's own update cannot change it
    // first.
    hero->dashing = true;
    std::invoke(r.hit, *hero);
    // Checks both ways: a row that is not protected by the dash must lose health here.
    EXPECT_EQ(Health() == 100, r.ignoredWhileDashing) << "while dashing";
    hero->dashing = false;

    Start();
    // tgbv is the time the protection ends. BVed follows it only once a step has run, so the step
    // has to come before the hit.
    hero->tgbv = Now() + 10;
    Steps(1);
    ASSERT_TRUE(hero->BVed);
    std::invoke(r.hit, *hero);
    EXPECT_EQ(Health() == 100, r.ignoredWhileShielded) << "while shielded";
  }
}

TEST_F(HitTest, OnTheFirstLevelEveryHitTakesFiveToNineteen) {
  Start(1);
  // Twelve turns cover the twelve rows once each; a longer table needs a higher count.
  for (int i = 0; i < 12; ++i) {
    const Reaction& r = kReactions[i % std::size(kReactions)];
    SCOPED_TRACE(r.name);
    // The level is not reloaded between rows, so health and the dying flag are reset by hand.
    // Without this the row after the kill zone would start on a dead hero.
    hero->playerHealth->currentHealth = 100;
    hero->isDieing = false;
    std::invoke(r.hit, *hero);
    const int taken = 100 - Health();
    if (std::string(r.name) == "NinjaDiesKillZone") EXPECT_EQ(taken, 100) << "a kill zone kills everywhere";
    else EXPECT_TRUE(taken >= 5 && taken <= 19) << taken;
  }
}

TEST_F(HitTest, AFireballOutsideTheFirstLevelKillsAtOnce) {
  Start();
  const Vec2 at = Pos();
  hero->NinjaBiChay2();
  EXPECT_TRUE(hero->isDieing);
  EXPECT_LE(Health(), 0);
  EXPECT_NEAR(Pos().y, at.y + 70, 0.5f) << "lifted out of sight";
}

TEST_F(HitTest, GodModeClearsTheDyingFlagAndChangesNothingElseButTheBlackHoleStillKills) {
  Start(5, true);
  for (const Reaction& r : kReactions) {
    SCOPED_TRACE(r.name);
    // Apart from the trap, a row hits him twice: while dying, when the flag must stay set, and
    // alive, when it must stay clear.
    hero->isDieing = std::string(r.name) != "NinjaBiTrapDam";  // a trap hit while dying only bleeds
    std::invoke(r.hit, *hero);
    EXPECT_EQ(Health(), 100);
    if (std::string(r.name) != "NinjaBiTrapDam") {
      EXPECT_TRUE(hero->isDieing) << "dying: ignored";
    }
    hero->isDieing = false;
    std::invoke(r.hit, *hero);
    EXPECT_EQ(Health(), 100);
    EXPECT_FALSE(hero->isDieing);
  }
  // The black hole is tried behind a dash, then behind the shield and last with neither, since the
  // last try starts the death.
  hero->dashing = true;
  hero->NinjaBiXien2();
  EXPECT_FALSE(hero->isDieing) << "a dash carries him past the black hole";
  hero->dashing = false;
  hero->tgbv = Now() + 10;
  Steps(1);
  hero->NinjaBiXien2();
  EXPECT_FALSE(hero->isDieing) << "the shield holds";
  // An end time in the past and one step drop the shield again.
  hero->tgbv = Now() - 1;
  Steps(1);
  const float y = Pos().y;
  hero->NinjaBiXien2();
  EXPECT_NEAR(Pos().y, y + 70, 0.5f) << "god mode does not save him: the death sequence runs";
  EXPECT_EQ(Health(), 100) << "and it costs no health";
}

TEST_F(HitTest, TriggerTagsPickTheReactionAndATrapThatKillsHearsBack) {
  struct Case {
    const char* tag;
    int minDamage, maxDamage;
  };
  // The Enemy row expects no damage from the mere touch of a trigger with that tag.
  const Case cases[] = {{"TrapDoc", 20, 49}, {"Ong", 20, 49}, {"TrapLua", 20, 49}, {"firebal", 100, 100},
                        {"arrow", 50, 69},   {"Trap2", 50, 50}, {"Enemy", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Start();
    GameObject* trap = scene().CreateObject("Hazard");
    trap->SetTag(c.tag);
    // Placed on the hero, the trigger overlaps him at the next step without any walking.
    trap->transform().SetPosition(heroObject->transform().position());
    auto* box = trap->AddComponent<BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetIsTrigger(true);
    auto* listener = trap->AddComponent<KillListener>();
    Steps(2);
    const int taken = 100 - Health();
    EXPECT_GE(taken, c.minDamage);
    EXPECT_LE(taken, c.maxDamage);
    // Trap2 takes 50 of his 100 health and is still told, and just once although the overlap lasts
    // two steps.
    EXPECT_EQ(listener->heard, std::string(c.tag) == "Trap2" ? 1 : 0);
  }
}

TEST_F(HitTest, SpikesWhileDyingOnlyBleedAndStartNoSecondDeath) {
  Start();
  hero->NinjaBiChay2();
  ASSERT_TRUE(hero->isDieing);
  // Lives and height are read after the first death has taken its life and lifted him, so a second
  // death would show as one life fewer and 70 units more.
  const int lives = hub->Life;
  const Vec2 high = Pos();
  hero->NinjaBiTrapDam();
  EXPECT_TRUE(hero->isDieing);
  EXPECT_EQ(hub->Life, lives);
  EXPECT_NEAR(Pos().y, high.y, 0.5f) << "not lifted again";
}

}  // namespace nr::test
