// The forest's levels after the first: each loads cleanly from the build list in its place in the
// chain, and a scripted player gets from its start to its finish gate past every enemy and trap,
// taking every checkpoint and the three scrolls without a scratch.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "LevelRunFixture.h"
#include "enemies/Chimera.h"
#include "enemies/EnemyOnGround.h"
#include "enemies/HPFlyDrogon.h"
#include "enemies/fireball.h"
#include "enemies/jumpboss.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "platform/audio/AudioClip.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"

namespace nr::test {
namespace {

// Checks the forest chain in two ways: by loading its levels one after another and inspecting
// their objects, and by playing three of them from start to gate. A scripted run is a list of
// positions, each reached from the one before, with waits placed where an enemy or trap has to be
// in the right phase. The first step that fails ends the run. Every run closes with the same check
// of checkpoints, gate, scrolls and survival.
class ForestLevelTest : public LevelRunFixture {
 protected:
  explicit ForestLevelTest(std::string name) : LevelRunFixture(std::move(name)) {}
  // Looked up again at each call, because loading another scene brings another hub and a kept
  // pointer would belong to the old one.
  MainEventsLog* Hub() { return Find("MainEventLog")->GetComponent<MainEventsLog>(); }

  // At the gate: every checkpoint listed was taken, the gate sent, the three scrolls picked up.
  void ExpectFinished(std::initializer_list<const char*> checkpoints) {
    // Lets go of the direction first, so he stands still while the results are read.
    Hold(0);
    // EXPECT and not ASSERT, so one run names every checkpoint that was missed.
    for (const char* mark : checkpoints) EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
    EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
    EXPECT_EQ(Hub()->newScroll, 3) << "the three scrolls";
    EXPECT_FALSE(hero->isDieing);
  }
};

// The test macro needs a fixture that can be built without arguments, so each level gets a small
// type that passes its scene name on. Rung2 also hosts the two tests that load several levels by
// name.
struct Rung2 : ForestLevelTest { Rung2() : ForestLevelTest("Rung2") {} };
struct Rung3 : ForestLevelTest { Rung3() : ForestLevelTest("Rung3") {} };
struct Rung4 : ForestLevelTest { Rung4() : ForestLevelTest("Rung4") {} };

TEST_F(Rung2, EachForestLevelLoadsCleanlyInItsPlaceInTheChain) {
  struct Case {
    const char* name;
    int index;
    const char* next;
  } cases[] = {{"Rung1", 16, "Rung2"}, {"Rung2", 17, "Rung3"}, {"Rung3", 18, "Rung4"}, {"Rung4", 19, "Nui1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log keeps the errors of earlier rounds, so each level is compared with the count from
    // just before it loaded.
    const size_t errors = rt().events().Count("error");
    LoadScene(c.name);
    EXPECT_EQ(scene().buildIndex(), c.index);
    Frames(3);
    EXPECT_EQ(rt().events().Count("error"), errors);
    EXPECT_EQ(Hub()->currentLevel, c.name);
    // Each row's next level is the name in the following row, and the last leads out of the forest
    // to Nui1.
    EXPECT_EQ(Hub()->nextLevel, c.next);
    int scrolls = 0;
    // Adds 1 for an object whose name begins with "Scroll" and which also carries the tag; either
    // one alone does not count.
    for (GameObject* go : scene().objects()) scrolls += go->name().rfind("Scroll", 0) == 0 && go->CompareTag("Scroll");
    EXPECT_EQ(scrolls, 3) << "three hidden scrolls";
    // No enemy is heard before it does something: no dying, roaring or buzzing at the start.
    for (GameObject* go : scene().objects()) {
      const AudioSource* a = go->GetComponent<AudioSource>();
      // Only clips under "enemies/" matter here; music and surroundings may play from the start.
      if (a && a->clip && a->clip->name.rfind("enemies/", 0) == 0) {
        EXPECT_FALSE(go->activeInHierarchy() && a->isPlaying()) << go->name() << " plays " << a->clip->name;
      }
    }
  }
}

// Between them the three levels field every kind of the forest's enemies, the chimera drawn by the
// skeletal runtime among them.
TEST_F(Rung2, BetweenThemEveryForestEnemyKindAppears) {
  std::map<std::string, int> seen;
  // Indexing the map creates the entry even when nothing is added. A kind that never appears
  // therefore stays in the map with 0 and fails the check at the end, where it would otherwise
  // just be absent.
  auto count = [&](const char* kind, bool is) { seen[kind] += is; };
  for (const char* level : {"Rung2", "Rung3", "Rung4"}) {
    LoadScene(level);
    for (GameObject* go : scene().objects()) {
      count("DragonWalk", go->GetComponent<DragonWalk>() != nullptr);
      // An object with a Chimera is left out, so that a chimera cannot stand in for the seated
      // dragon.
      count("DragonDie", go->GetComponent<DragonDie>() && !go->GetComponent<Chimera>());
      // The skeleton renderer is required as well: a chimera drawn in some other way would leave
      // this count at 0.
      count("Chimera", go->GetComponent<Chimera>() && go->GetComponent<SkeletonRenderer>());
      count("WaveHit", go->GetComponent<WaveHit>() != nullptr);
      count("Sniper", go->GetComponent<Sniper>() != nullptr);
      count("BanTen", go->GetComponent<BanTen>() != nullptr);
      count("OngDan", go->GetComponent<OngDan>() != nullptr);
      count("EnemyOnGround", go->GetComponent<EnemyOnGround>() != nullptr);
      count("fireball", go->GetComponent<fireball>() != nullptr);
      count("jumpboss", go->GetComponent<jumpboss>() != nullptr);
      count("Enemy_FlyA", go->GetComponent<Enemy_FlyA>() != nullptr);
      count("Enemy_FlyingA", go->GetComponent<Enemy_FlyingA>() != nullptr);
      count("Enemy_FlyBoss", go->GetComponent<Enemy_FlyBoss>() != nullptr);
      count("HPFlyDrogon", go->GetComponent<HPFlyDrogon>() != nullptr);
    }
  }
  for (const auto& [kind, n] : seen) EXPECT_GT(n, 0) << kind;
  // One entry for each of the 14 count calls above. A new kind needs its own call and a higher
  // number here.
  EXPECT_EQ(seen.size(), 14u);
}

// Beetle, gunman, seated dragon, caster, the health carrier, the swarm and a sword soldier.
TEST_F(Rung2, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(RunTo(11.0f));
  // The beetle paces 16-20: hop it while it walks away toward its far end.
  ASSERT_TRUE(StepTo(12.0f));
  // 16.3 is just short of the near end at 16, so the beetle is about to turn. The hop then lands
  // at 21.5, beyond its far end at 20.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Beetle1") < 16.3f; }, "the beetle at its near end"));
  ASSERT_TRUE(Hop(21.5f, true, "the beetle"));
  ASSERT_TRUE(RunTo(22.6f));
  ASSERT_TRUE(Hop(30.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(34.0f, {"Enemies/Gunman1"}));
  ASSERT_TRUE(StepTo(41.5f));
  ASSERT_TRUE(Hop(45.5f, true, "up to the scroll ledge"));
  // The hop only shows that he got across; the height tells the ledge from the ground below it.
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(50.0f, false, "down from the ledge"));
  ASSERT_TRUE(StepTo(52.0f));
  // WaitOut is given the danger, here the fire being on, whereas WaitFor is given the state that
  // is wanted.
  ASSERT_TRUE(WaitOut([&] { return Active("Enemies/Dragon1/Fire"); }, "the dragon's fire"));
  ASSERT_TRUE(RunTo(58.6f)) << "past the dragon";
  ASSERT_TRUE(Hop(65.0f, false, "the second pit"));
  ASSERT_TRUE(ShootFrom(68.0f, {"Enemies/Caster1"}));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(StepTo(84.0f)) << "the scroll from the jar, and over the carrier's release line";
  FaceRight();
  // Set inside the step function and read by the stop condition, so both share this one variable.
  bool struck = false;
  ASSERT_TRUE(Until([&] { return struck; }, [&] {
    // The carrier is looked up before its component is read, as it may not be in the scene. Flying
    // up is the sign that a shuriken has hit it.
    struck = Find("Enemies/Carrier1") && Get<HPFlyDrogon>("Enemies/Carrier1")->flyUp;
    // Throws only when the hero is able to, so the key is not tapped during the pause between two
    // throws.
    if (hero->canFi) Tap("Return");
  }, 10)) << "the carrier";
  GameObject* orb = nullptr;
  // The assignment inside the condition is intended: the search is repeated until the orb exists,
  // and the pointer is kept for the lines below.
  ASSERT_TRUE(Until([&] { return (orb = scene().FindAny("HealthOrb")) != nullptr; }, [] {}, 1)) << "the dropped orb";
  // The reference turns false once the orb is gone, which is how the loop below notices the
  // pick-up. The plain pointer could not show that.
  const Ref<GameObject> orbRef(orb);
  // Read before the pick-up, so the check asks for exactly one life more, whatever the run has
  // left him with.
  const int lives = Hub()->Life;
  // Steers to where the orb is now, since it may still be moving. Once it is gone the target is
  // his own position, so he stays put.
  ASSERT_TRUE(Until([&] { return !orbRef; }, [&] { Steer(orbRef ? orbRef->transform().position().x : X()); }, 6))
      << "picking up the orb at " << (orbRef ? orbRef->transform().position().x : 0) << ","
      << (orbRef ? orbRef->transform().position().y : 0) << " hero " << X() << "," << Y();
  EXPECT_EQ(Hub()->Life, lives + 1);
  ASSERT_TRUE(ShootFrom(95.0f, {"Enemies/Swarm1"})) << "the swarm woken and coming";
  ASSERT_TRUE(ShootFrom(108.0f, {"Enemies/Sword1"}));
  ASSERT_TRUE(RunTo(124.6f));
  ASSERT_TRUE(Hop(130.0f, false, "the third pit"));
  ASSERT_TRUE(Hop(133.5f, true, "up onto the block"));
  ASSERT_TRUE(RunTo(137.0f)) << "the scroll on the block";
  ASSERT_TRUE(RunTo(143.0f)) << "to the finish gate";
  ExpectFinished({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
}

// Archer, blue and pink fliers, walking dragon, fireball, spear guard and the leaping toad.
TEST_F(Rung3, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(ShootFrom(13.0f, {"Enemies/Archer1"}));
  ASSERT_TRUE(RunTo(19.6f));
  ASSERT_TRUE(Hop(27.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(31.0f, {"Enemies/FlierA1"})) << "the blue flier, woken, comes into the shurikens";
  ASSERT_TRUE(RunTo(42.5f));
  ASSERT_TRUE(Hop(49.0f, false, "the bear trap"));
  ASSERT_TRUE(Hop(52.5f, true, "up to the scroll ledge"));
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(56.0f, false, "down from the ledge"));
  // He has just landed near 56, so the dragon is at most about 6 units ahead when the dash begins.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Dragon1") < 62.0f; }, "the dragon in reach of a dash"));
  ASSERT_TRUE(DashInto(56.0f, "Enemies/Dragon1")) << "the walking dragon: shurikens do nothing, the dash kills";
  ASSERT_TRUE(RunTo(66.6f));
  ASSERT_TRUE(Hop(72.5f, false, "the second pit"));
  ASSERT_TRUE(StepTo(81.0f)) << "over the trip wire";
  // The fireball must be active before its position means anything. Standing at 81, he waits until
  // it is nearer than 83.2.
  ASSERT_TRUE(WaitFor([&] { return Active("Enemies/Fireball1") && XOf("Enemies/Fireball1") < X() + 2.2f; }, "the fireball"));
  // The landing point is the spot he stands on: he jumps straight up and the fireball passes
  // beneath him.
  ASSERT_TRUE(Hop([&] { return 81.0f; }, false, "over the fireball"));
  ASSERT_TRUE(StepTo(86.0f));
  ASSERT_TRUE(Stomp("Enemies/FlierB1")) << "the pink flier: shurikens pass it, a stomp kills";
  ASSERT_TRUE(ShootFrom(100.0f, {"Enemies/Spear1"}));
  ASSERT_TRUE(StepTo(114.5f)) << "past the checkpoint and over the toad's line";
  auto* toad = Get<jumpboss>("Enemies/Toad1");
  ASSERT_TRUE(toad);
  bool leapt = false;
  // Remembers that the toad has been in the air. Without that the wait would end at once, as the
  // toad is also not flying before its leap.
  ASSERT_TRUE(WaitFor([&] { leapt = leapt || toad->flying; return leapt && !toad->flying; }, "the toad's leap"));
  // The leap has moved the toad, so its position is read only now. If it sits at 118, the landing
  // point is 121.5.
  ASSERT_TRUE(Hop(XOf("Enemies/Toad1") + 3.5f, true, "over the toad"));
  ASSERT_TRUE(RunTo(125.6f));
  ASSERT_TRUE(Hop(131.0f, false, "the third pit"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(139.6f)) << "the scroll from the jar, the checkpoint";
  ASSERT_TRUE(Hop(143.5f, true, "up onto the block"));
  ASSERT_TRUE(RunTo(147.0f)) << "the scroll on the block";
  ASSERT_TRUE(RunTo(153.0f)) << "to the finish gate";
  // This level has a fourth checkpoint, as has the next; the one before has three.
  ExpectFinished({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3", "Landmarks/Checkpoint4"});
}

// Fire vent, chimera, gunman, swarm, storm cloud, the dark flier and its children, caster and a
// walking dragon.
TEST_F(Rung4, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(StepTo(13.0f));
  // He waits at 13, short of the vent, and runs once the fire is out, with no other stop before
  // 19.6.
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/FireVent1/Fire"); }, "the fire vent"));
  ASSERT_TRUE(RunTo(19.6f));
  ASSERT_TRUE(Hop(26.0f, false, "the first pit"));
  ASSERT_TRUE(StepTo(31.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Enemies/Chimera1/Fire"); }, "the chimera's fire"));
  ASSERT_TRUE(RunTo(40.6f)) << "past the chimera";
  ASSERT_TRUE(Hop(47.0f, false, "the second pit"));
  ASSERT_TRUE(ShootFrom(48.0f, {"Enemies/Gunman1"}));
  ASSERT_TRUE(StepTo(54.5f));
  ASSERT_TRUE(Hop(58.5f, true, "up to the scroll ledge"));
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(63.0f, false, "down from the ledge"));
  ASSERT_TRUE(ShootFrom(68.0f, {"Enemies/Swarm1"})) << "the swarm woken and coming";
  ASSERT_TRUE(StepTo(81.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(88.6f));
  ASSERT_TRUE(Hop(94.5f, false, "the third pit"));
  ASSERT_TRUE(StepTo(99.0f));
  // This one is stomped and not shot, and its children only appear as a result, so the run after
  // it has to follow directly.
  ASSERT_TRUE(Stomp("Enemies/FlierBoss1", 4.0f)) << "the dark flier";
  // Its four children come out around him: run on until they sleep behind him.
  ASSERT_TRUE(RunTo(118.0f)) << "away from the four small fliers";
  ASSERT_TRUE(ShootFrom(124.0f, {"Enemies/Caster1"}));
  ASSERT_TRUE(RunTo(130.6f));
  ASSERT_TRUE(Hop(136.0f, false, "the fourth pit"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(StepTo(142.0f)) << "the scroll from the jar, the checkpoint";
  // The dragon walks back and forth, so he waits at 142 until it has come within about 7 units,
  // and only then starts the dash.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Dragon1") < 149.0f; }, "the dragon in reach of a dash"));
  ASSERT_TRUE(DashInto(142.5f, "Enemies/Dragon1"));
  ASSERT_TRUE(StepTo(153.5f));
  ASSERT_TRUE(Hop(157.5f, true, "up onto the block"));
  ASSERT_TRUE(StepTo(159.0f)) << "the diamond";
  ASSERT_TRUE(Hop(162.0f, false, "up to the high ledge"));
  // This ledge is higher than the scroll ledge, where 4.5 was enough, so the limit is higher too.
  ASSERT_GT(Y(), 5.5f) << "on the high ledge";
  ASSERT_TRUE(RunTo(167.0f)) << "down and to the finish gate";
  ExpectFinished({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3", "Landmarks/Checkpoint4"});
}

}  // namespace
}  // namespace nr::test
