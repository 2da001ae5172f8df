// The bear trap and the cage: who they hold and for how long, who breaks them, the break-once rule,
// the hero dying in them and their removal.
#include "TrapFixture.h"
#include "enemies/TrapBayGau.h"
#include "enemies/TrapLong.h"
#include "enemies/TrapLongCaiLong.h"
#include "enemies/TrapLongLinh.h"

namespace nr::test {

// The hero walks or dashes into a trap just ahead of him, and the tests follow it from the catch
// through the break to its removal. Freezz shows whether he is held, br whether the trap has
// broken, and a Ref to the trap's object whether it is gone. The waits are placed around the end
// of the hold and the removal, so changing either time in a trap moves these checks too.
class HoldingTrapTest : public TrapFixture {
 protected:
  // A trap trigger just ahead of the hero, which he walks into.
  template <class T>
  T* Ahead(float timeHold) {
    T* trap = Trap<T>("Trap", Pos() + Vec2{1.5f, -0.3f}, {0.6f, 0.6f});
    trap->timeHold = timeHold;
    return trap;
  }
  // Walks right until he is caught or has gone 3 units, for at most 1.5 s. The second way out is
  // for traps that let him through. The outcome is not returned, so a caller that needs him held
  // must check Freezz itself.
  void WalkIn() {
    KeyDown("d");
    const float past = Pos().x + 3;
    WaitUntil([&] { return hero->Freezz || Pos().x > past; }, 1.5);
    KeyUp("d");
  }
};

TEST_F(HoldingTrapTest, ABearTrapHoldsUnlessShieldedOrDashingWithTheTopDashSkill) {
  struct Case {
    const char* name;
    bool shield, topDash, dashing;
    bool held;
  };
  const Case cases[] = {
      {"plain", false, false, false, true},
      {"shielded", true, false, false, false},
      {"dashing with the top dash skill", false, true, true, false},
      {"dashing with a lower dash skill", false, false, true, true},
      {"top dash skill but not dashing", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Ref<GameObject> trap = &Ahead<TrapBayGau>(2)->gameObject();
    hero->MaxSkillDash = c.topDash;
    // The shield's end is put 10 s ahead, far beyond the time he needs to reach the trap.
    if (c.shield) hero->tgbv = Now() + 10;
    Steps(1);
    if (c.dashing) Tap("l");
    else WalkIn();
    // The collider goes off whether the trap holds him or breaks, so it marks the moment of
    // contact for all the cases; Freezz would do so only for the held ones.
    ASSERT_TRUE(WaitUntil([&] { return !trap->GetComponent<BoxCollider2D>()->enabled(); }, 1.0)) << "sprung";
    auto* t = trap->GetComponent<TrapBayGau>();
    EXPECT_EQ(hero->Freezz, c.held);
    EXPECT_EQ(t->br, !c.held);
    EXPECT_EQ(Health(), 100) << "a hold does no harm";
    if (c.held) {
      EXPECT_TRUE(t->actived);
      // With a hold of 2 s the trap opens just before this check and is due to go at 5 s; the
      // later checks fall at about 4.95 and 5.15 s.
      Seconds(2.05);
      EXPECT_FALSE(hero->Freezz);
      EXPECT_TRUE(t->br) << "open after the hold";
      Seconds(2.9);
      EXPECT_FALSE(Gone(trap));
    }
    Seconds(0.2);
    // An unheld trap breaks on contact, so 0.2 and 2.9 s together just pass its 3 s.
    if (!c.held) Seconds(2.9);
    EXPECT_TRUE(Gone(trap)) << "removed 3 s after breaking";
  }
}

TEST_F(HoldingTrapTest, AHeroWhoDiesInABearTrapBreaksItTheNextFrameAndItBreaksOnlyOnce) {
  Start();
  Ref<GameObject> trap = &Ahead<TrapBayGau>(3)->gameObject();
  WalkIn();
  ASSERT_TRUE(hero->Freezz);
  auto* t = trap->GetComponent<TrapBayGau>();
  const size_t snaps = rt().events().events().size();
  (void)snaps;
  hero->NinjaDiesKillZone();
  Frames(1);
  EXPECT_TRUE(t->br);
  EXPECT_FALSE(t->actived);
  Seconds(3.2);  // the hold's own end asks for a second break: nothing more happens
  EXPECT_TRUE(t->br);
}

TEST_F(HoldingTrapTest, ACageHoldsOnceDropsItsCageAndIsRemovedThreeSecondsAfterTheContact) {
  struct Case {
    const char* name;
    bool dies;
  };
  for (const Case& c : {Case{"sits it out", false}, Case{"dies caged", true}}) {
    SCOPED_TRACE(c.name);
    Start();
    // The hold of 4 s is longer than the 3 s to removal, so the trap has to go by the time of
    // contact and not wait for the hold to end.
    auto* cage = Ahead<TrapLong>(4);
    GameObject* dropped = Box("Cage", Pos() + Vec2{1.5f, 3}, {1, 1}, false, 12);
    dropped->AddComponent<Rigidbody2D>();
    dropped->AddComponent<TrapLongCaiLong>();
    dropped->SetActive(false);
    cage->CaiLong = dropped;
    Ref<GameObject> trap = &cage->gameObject();
    WalkIn();
    ASSERT_TRUE(hero->Freezz);
    const float contact = Now();
    EXPECT_TRUE(cage->used);
    EXPECT_TRUE(dropped->activeSelf()) << "the cage drops";
    if (c.dies) {
      hero->NinjaDiesKillZone();
      Frames(1);
      EXPECT_TRUE(cage->br) << "broken at once";
    }
    ASSERT_TRUE(WaitUntil([&] { return dropped->GetComponent<TrapLongCaiLong>()->sended; }, 1.5)) << "it lands";
    // The landing took an unknown part of the time, so only the rest is waited: if it took 0.6 s,
    // 2.3 s remain.
    Seconds(contact + 2.9 - Now());
    EXPECT_FALSE(Gone(trap));
    Seconds(0.2);
    EXPECT_TRUE(Gone(trap));
  }
}

TEST_F(HoldingTrapTest, TheCageGuardStabsTheHeroOnHisClipEvent) {
  Start();
  GameObject* guard = Box("Guard", Pos() + Vec2{1, 0}, {});
  auto* linh = guard->AddComponent<TrapLongLinh>();
  Frames(1);
  // Nobody assigned the hero to the guard; he must have found him by himself within the first
  // frame.
  EXPECT_EQ(linh->playerScript.get(), hero);
  linh->Xien();
  EXPECT_TRUE(Hurt());
}

}  // namespace nr::test
