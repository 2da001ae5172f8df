// Pickups reach the hero's collector by their tag and change the hub's wallet, lives, scrolls or
// the hero's shield; the finish writes the wallet and the best scroll count to the store.
#include <string>

#include "SoldierFixture.h"
#include "level/CucMau.h"
#include "level/NinjaCollectible.h"
#include "level/ScrollNumb.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/store/PrefStore.h"

namespace nr::test {
namespace {

class PickupTest : public SoldierFixture {
 protected:
  // Drops a copy of the template on the hero; true when the pickup was taken (removed).
  bool Take(const std::string& name) {
    PlaceHero(20);
    Frames(2);
    GameObject* p = SpawnObject(name, 20, kGroundY);
    // The pickup may be destroyed during the next frames, so the result is asked of the Ref and
    // not of the raw pointer. A pickup that is merely switched off counts as taken too.
    const Ref<GameObject> ref(p);
    Frames(3);
    return !ref || !ref->activeInHierarchy();
  }
};

// The pointer to member lets one loop check three different counters of the hub. Some rises vary,
// so a range is given: a "Coin" adds 1 to 3, a "Scroll" exactly 1.
TEST_F(PickupTest, EachPickupChangesTheHubOrTheHero) {
  struct Case {
    const char* pickup;
    int MainEventsLog::*counter;  // null: checked below
    int least, most;              // the counter's rise
  } cases[] = {
      {"Coin", &MainEventsLog::coin, 1, 3},  {"CoinBag", &MainEventsLog::coin, 1, 3},
      {"CoinBig", &MainEventsLog::coin, 5, 10}, {"CoinBagBig", &MainEventsLog::coin, 5, 10},
      {"Diamond", &MainEventsLog::dM, 1, 2},
      {"Scroll", &MainEventsLog::newScroll, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pickup);
    // Read for each case, since "CoinBag" raises the counter that "Coin" has already raised.
    const int before = hub->*c.counter;
    EXPECT_TRUE(Take(c.pickup));
    EXPECT_GE(hub->*c.counter - before, c.least);
    EXPECT_LE(hub->*c.counter - before, c.most);
  }
}

TEST_F(PickupTest, AShieldOrbRestartsTheShieldFromNow) {
  // Two seconds of shield are still left, which tells a restart from an extension: adding timeBV
  // to the old end would come out nearly 2 s too late. The 0.1 tolerance covers the few frames
  // Take runs after the touch.
  hero->tgbv = rt().Now() + 2;
  ASSERT_TRUE(Take("ShieldOrb"));
  EXPECT_NEAR(hero->tgbv, rt().Now() + hero->timeBV, 0.1);
  EXPECT_TRUE(hero->BVed);
}

// The fourth scroll is still removed from the level, so a full count does not leave it lying
// there.
TEST_F(PickupTest, AFourthScrollIsTakenButTheCountStaysAtThree) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Take("Scroll")) << i;
  EXPECT_EQ(hub->newScroll, 3);
}

// From one unit away the hero sets off the fade only. The life comes when he stands on the soul,
// and the object itself goes about a second later.
TEST_F(PickupTest, TheSoulFadesOutAsTheHeroComesNear) {
  PlaceHero(20);
  Frames(2);
  GameObject* soul = SpawnObject("Soul", 21);
  const Ref<GameObject> ref(soul);
  auto* fade = soul->GetComponent<NinjaCollectible>();
  Frames(3);
  EXPECT_TRUE(fade->collected) << "its glow reaches further than its core";
  EXPECT_FALSE(fade->SoulSprites->activeSelf());
  const int lives = hub->Life;
  PlaceHero(21);
  Frames(3);
  EXPECT_EQ(hub->Life, lives + 1);
  Seconds(1.1);
  EXPECT_FALSE(ref);
}

TEST_F(PickupTest, AnObjectWithoutAPickupTagIsLeftAlone) {
  PlaceHero(20);
  Frames(2);
  GameObject* stranger = SpawnObject("Coin", 20);
  // The tag is changed before any frame runs, so the collector never meets this coin as a coin.
  // Everything else about it is unchanged, which leaves the tag as the deciding factor.
  stranger->SetTag("Untagged");
  const Ref<GameObject> ref(stranger);
  const int coins = hub->coin;
  Frames(3);
  EXPECT_TRUE(ref && ref->activeInHierarchy());
  EXPECT_EQ(hub->coin, coins);
}

TEST_F(PickupTest, TheShurikenBundleReadiesTheThrowAndTheStrike) {
  // Both flags are cleared first, so finding them true afterwards can only come from the bundle.
  hero->canFi = hero->canFi2 = false;
  EXPECT_TRUE(Take("ShurikenPickup"));
  EXPECT_TRUE(hero->canFi);
  EXPECT_TRUE(hero->canFi2);
}

TEST_F(PickupTest, TheFinishStoresTheCollectedWalletAndScrolls) {
  Take("CoinBig");
  Take("Diamond");
  Take("Scroll");
  Take("Scroll");
  hub->Finish(0);
  // Compared with the hub's own figures, because a big coin's value varies between 5 and 10. The
  // scroll count goes under a key that begins with the level's name.
  EXPECT_EQ(prefs().GetInt("Coin"), hub->coin);
  EXPECT_EQ(prefs().GetInt("DM"), hub->dM);
  EXPECT_EQ(prefs().GetInt(hub->currentLevel + "Scroll"), 2);
}

TEST_F(PickupTest, ADroppedOrbStartsItsAnimationWhenItLands) {
  // Dropped at x 30, away from the hero, so it can land without being collected.
  GameObject* orb = SpawnObject("ThungGo/ShieldOrbDrop", 30, 4);
  auto* cuc = orb->GetComponent<CucMau>();
  Frames(2);
  EXPECT_FALSE(cuc->action);
  EXPECT_FALSE(orb->GetComponent<Animator>()->enabled()) << "still while it falls";
  Seconds(1.5);
  EXPECT_TRUE(cuc->action);
  EXPECT_TRUE(orb->GetComponent<Animator>()->enabled());
}

TEST_F(PickupTest, TheScrollIconsLightUpToTheCount) {
  GameObject* board = scene().CreateObject("Stars");
  auto* stars = board->AddComponent<ScrollNumb>();
  Image* icons[3];
  for (int i = 0; i < 3; ++i) icons[i] = scene().CreateObject("Icon", &board->transform())->AddComponent<Image>();
  stars->scroll1 = icons[0];
  stars->scroll2 = icons[1];
  stars->scroll3 = icons[2];
  // Counts outside 0 to 3 are held to that range: 5 lights all three icons and -1 none. They run
  // downward, so icons lit by an earlier case must be dimmed again; at 2, icons 0 and 1 are bright
  // and icon 2 is not.
  struct Case {
    int count;
    int bright;
  } cases[] = {{5, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    board->SendMessage("ShowStar", c.count);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(icons[i]->color == stars->colorBright, i < c.bright) << "icon " << i;
  }
}

}  // namespace
}  // namespace nr::test
