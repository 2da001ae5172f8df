// A parked FixedUpdate must come back no later than the step in which a scan over every component
// would have found work for it: when the watcher comes within range (also when it jumps there in
// the middle of a pass), when the parked object or its parent moves, and when the watcher goes.
#include "CoreFixture.h"
#include "platform/core/ProximityWake.h"

namespace nr::test {
namespace {

constexpr float kRange = 10;

// Does nothing while the watcher is more than kRange away in x, and parks itself then, as an enemy
// outside its activity window does. `steps` counts the steps it ran; `busy` those with work.
class Sleeper : public Component {
  NR_COMPONENT(Sleeper, Component)
 public:
  static void Reflect(TypeBuilder<Sleeper>&) {}
  Ref<GameObject> watcher;
  int steps = 0, busy = 0;
  void FixedUpdate() override {
    ++steps;
    const float x = transform().position().x, wx = watcher->transform().position().x;
    if (x < wx - kRange || x > wx + kRange) {
      scene().proximityWake().Park(*this, *watcher, kRange);
      return;
    }
    ++busy;
  }
};

// Counts the steps and, at step `jumpAt`, moves `who` to `to` from its own FixedUpdate.
class Stepper : public Component {
  NR_COMPONENT(Stepper, Component)
 public:
  static void Reflect(TypeBuilder<Stepper>&) {}
  Ref<GameObject> who;
  int steps = 0, jumpAt = -1;
  float to = 0;
  void FixedUpdate() override {
    if (++steps == jumpAt && who) who->transform().SetPosition({to, 0, 0});
  }
};

class ProximityWakeTest : public CoreTest {
 protected:
  ProximityWakeTest() {
    clock = scene().CreateObject("Clock")->AddComponent<Stepper>();
    hero = scene().CreateObject("Hero");
  }
  Sleeper* MakeSleeper(float x, Transform* parent = nullptr) {
    GameObject* go = scene().CreateObject("Sleeper", parent);
    go->transform().SetPosition({x, 0, 0});
    auto* s = go->AddComponent<Sleeper>();
    s->watcher = hero;
    return s;
  }
  void Steps(int n) {
    const int until = clock->steps + n;
    while (clock->steps < until) Frame();
  }

  Stepper* clock;
  GameObject* hero;
};

TEST_F(ProximityWakeTest, AFarComponentIsSkippedUntilTheWatcherComesWithinRange) {
  Sleeper* far = MakeSleeper(50);
  Sleeper* near = MakeSleeper(5);
  Steps(5);
  EXPECT_EQ(far->steps, 1) << "it parks in its first step";
  EXPECT_TRUE(far->fixedUpdateParked());
  EXPECT_EQ(near->busy, 5);
  hero->transform().SetPosition({40, 0, 0});  // exactly at the edge: within range
  Steps(3);
  EXPECT_EQ(far->busy, 3);
  EXPECT_TRUE(near->fixedUpdateParked());
  EXPECT_EQ(scene().proximityWake().parked(), 1u);
}

TEST_F(ProximityWakeTest, AWatcherMovedInThePassWakesTheComponentsAfterTheMoverInThatPass) {
  // Creation order: the clock, the sleeper before the mover, the mover, the sleeper after it.
  Sleeper* before = MakeSleeper(50);
  auto* mover = scene().CreateObject("Mover")->AddComponent<Stepper>();
  Sleeper* after = MakeSleeper(50);
  Steps(2);
  mover->who = hero;
  mover->to = 45;
  mover->jumpAt = mover->steps + 1;
  Steps(1);
  EXPECT_EQ(after->busy, 1) << "it comes after the move in the same pass";
  EXPECT_EQ(before->busy, 0) << "its turn was before the move";
  Steps(1);
  EXPECT_EQ(before->busy, 1);
}

TEST_F(ProximityWakeTest, MovingTheParkedObjectOrItsParentWakesIt) {
  GameObject* group = scene().CreateObject("Group");
  Sleeper* child = MakeSleeper(50, &group->transform());
  Sleeper* alone = MakeSleeper(60);
  Steps(2);
  ASSERT_TRUE(child->fixedUpdateParked() && alone->fixedUpdateParked());
  alone->transform().SetPosition({8, 0, 0});
  group->transform().SetPosition({-45, 0, 0});  // the child's world x becomes 5
  Steps(2);
  EXPECT_EQ(alone->busy, 2);
  EXPECT_EQ(child->busy, 2);
}

TEST_F(ProximityWakeTest, TheWatcherGoingWakesEverythingItHeld) {
  Sleeper* s = MakeSleeper(50);
  Steps(2);
  ASSERT_TRUE(s->fixedUpdateParked());
  GameObject* other = scene().CreateObject("Other");
  s->watcher = other;  // the sleeper now minds another object, far away too
  scene().Destroy(hero);
  Steps(2);
  EXPECT_EQ(s->steps, 2) << "woken once, then parked on the new watcher";
  EXPECT_TRUE(s->fixedUpdateParked());
}

TEST_F(ProximityWakeTest, AnObjectSwitchedOffWhileParkedStaysOffWhenWokenAndRunsWhenBackOn) {
  Sleeper* s = MakeSleeper(50);
  Steps(2);
  s->gameObject().SetActive(false);
  hero->transform().SetPosition({45, 0, 0});
  Steps(2);
  EXPECT_EQ(s->steps, 1);
  EXPECT_FALSE(s->fixedUpdateParked());
  s->gameObject().SetActive(true);
  Steps(2);
  EXPECT_EQ(s->busy, 2);
}

}  // namespace
}  // namespace nr::test
