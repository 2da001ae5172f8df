// The enemy test scene: every enemy kind of the forest and mountain chapters standing along one
// flat walk, loaded from the build list, and a scripted run (in god mode, so that what they do shows
// without ending the run) from the start past all of them to the finish gate.
#include <string>

#include "LevelRunFixture.h"
#include "enemies/DragonWalk.h"
#include "enemies/Flier.h"
#include "enemies/LineShooter.h"
#include "enemies/OngDan.h"
#include "enemies/WaveHit.h"
#include "level/CongChao.h"

namespace nr::test {
namespace {

class EnemyTestLevelTest : public LevelRunFixture {
 protected:
  EnemyTestLevelTest() : LevelRunFixture("EnemyTest") {}
};

TEST_F(EnemyTestLevelTest, LoadsCleanlyWithEveryEnemyKind) {
  LoadScene("EnemyTest");
  EXPECT_EQ(scene().buildIndex(), 61);
  Frames(3);
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  for (const char* name : {"Actors/Dragon", "Actors/Chimera", "Actors/Caster", "Actors/Gunman", "Actors/Archer",
                           "Actors/Swarm", "Actors/Beetle", "Actors/FlierA", "Actors/FlierB", "Actors/FlierBoss",
                           "Actors/Carrier", "Actors/Fireball", "Actors/Toad", "Actors/FixedDragon", "Landmarks/FinishGate"})
    EXPECT_NE(Find(name), nullptr) << name;
}

TEST_F(EnemyTestLevelTest, AScriptedRunPassesEveryEnemyToTheFinishGate) {
  prefs().SetInt("GodMode", 1);
  Start();
  auto* dragon = Get<DragonWalk>("Actors/Dragon");
  auto* swarm = Get<OngDan>("Actors/Swarm");
  auto* gunman = Get<Sniper>("Actors/Gunman");
  ASSERT_TRUE(dragon && swarm && gunman);
  bool dragonSaw = false, swarmWoke = false, gunFired = false;
  auto watch = [&] {
    dragonSaw |= dragon->canSeePlayer;
    swarmWoke |= swarm->EnemyAwake;
    gunFired |= !gunman->waiting;
  };
  auto* gate = Get<CongChao>("Landmarks/FinishGate");
  ASSERT_TRUE(gate);
  const double limit = 90;
  bool finished = false;
  for (double t = 0; t < limit && !finished; t += 1.0 / 60.0) {
    watch();
    Hold(1);
    // Jump whatever stands in the way (the dragon, a flier): a stall on the ground is a jump.
    if (hero->IsGrounded && std::fabs(body->velocity().x) < 0.2f) Tap("Space");
    Frames(1);
    finished = gate->sended;
    ASSERT_GT(Y(), 0.5f) << "fell at x " << X();
  }
  Hold(0);
  EXPECT_TRUE(finished) << "stopped at (" << X() << ", " << Y() << ")";
  EXPECT_TRUE(dragonSaw) << "the dragon noticed him";
  EXPECT_TRUE(swarmWoke) << "the swarm woke";
  EXPECT_TRUE(gunFired) << "the gunman fired";
  EXPECT_TRUE(Find("Actors/Carrier") == nullptr || Find("Actors/Carrier")->activeSelf()) << "the release line sent the carrier";
}

}  // namespace
}  // namespace nr::test
