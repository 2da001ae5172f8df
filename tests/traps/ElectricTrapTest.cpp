// The electric cloud and the lightning rod: their distance gates, the strike windows their clip
// events open and close, and what stands between the bolt and the hero.
#include "TrapFixture.h"
#include "enemies/TrapMay.h"
#include "enemies/TrapSet.h"

namespace nr::test {

// Clouds and rods are built at chosen distances from the hero, and their Giat and StopGiat methods
// are called by hand to open and close the strike. A frame between the two lets the bolt look for
// him, and Hurt tells whether it found him. The distance of the trap and the path of its bolt are
// set separately, so a test can change one and keep the other.
class ElectricTrapTest : public TrapFixture {
 protected:
  TrapMay* Cloud(float dx, float delay = 0) {
    auto* cloud = Trap<TrapMay>("Cloud", Pos() + Vec2{dx, 5});
    cloud->delay = delay;
    cloud->gameObject().AddComponent<Animator>();
    return cloud;
  }
  // A rod whose bolt runs level through the hero, from 3 units to his left to 3 to his right.
  TrapSet* Rod(float dx) {
    GameObject* rod = Box("Rod", Pos() + Vec2{dx, 0}, {});
    rod->AddComponent<Animator>();
    auto* set = rod->AddComponent<TrapSet>();
    set->tiaSet = Box("BoltStart", Pos() - Vec2{3, 0}, {});
    set->target = Box("BoltEnd", Pos() + Vec2{3, 0}, {});
    return set;
  }
};

TEST_F(ElectricTrapTest, ACloudStrikesOnlyWithinTwentyUnitsAndOnlyBetweenItsEvents) {
  struct Case {
    const char* name;
    float dx;
    bool strikes;
  };
  // The cloud hangs 5 units up, so at 19.9 across the straight distance is about 20.5. A strike is
  // still expected there, so a gate of twenty has to measure across only.
  for (const Case& c : {Case{"overhead", 0, true}, Case{"twenty units off", 19.9f, true}, Case{"farther", 20.5f, false}}) {
    SCOPED_TRACE(c.name);
    Start();
    TrapMay* cloud = Cloud(c.dx);
    // The child's offset undoes the cloud's: a cloud at 19.9 with the point at -19.9 starts the
    // bolt right above him, 4 units up.
    cloud->StartPoint = Child(cloud->gameObject(), "StartPoint", {-c.dx, -1});  // the bolt falls on the hero
    Frames(1);
    cloud->Giat();
    EXPECT_EQ(cloud->danger, c.strikes);
    Frames(1);
    EXPECT_EQ(Hurt(), c.strikes);
    cloud->StopGiat();
    EXPECT_FALSE(cloud->danger);
  }
}

TEST_F(ElectricTrapTest, ACloudAnimatesOnlyAfterItsDelayAndLeavesWithoutAHero) {
  Start();
  TrapMay* cloud = Cloud(0, 1.0f);
  Frames(1);
  EXPECT_FALSE(cloud->anim->enabled());
  Seconds(1.05);
  EXPECT_TRUE(cloud->anim->enabled());
  // The first cloud has already run with a hero present; the tag goes before the second is made,
  // so that one finds nobody.
  heroObject->SetTag("Untagged");
  Ref<GameObject> lonely = &Cloud(0)->gameObject();
  Frames(2);
  EXPECT_FALSE(lonely) << "a cloud with no hero to strike removes itself";
}

TEST_F(ElectricTrapTest, ARodRunsWithinTwentyThreeUnitsAndAWallShieldsTheHeroFromItsBolt) {
  struct Case {
    const char* name;
    float rodDx;
    bool wall;
    bool animating, shocked;
  };
  // Only the rod moves in these cases, as both bolt ends stay 3 units from the hero. A miss at
  // 23.5 therefore comes from the rod's distance, not from a bolt out of reach.
  const Case cases[] = {{"clear line", 22.9f, false, true, true},
                        {"wall before him", 5, true, true, false},
                        {"rod too far", 23.5f, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    TrapSet* rod = Rod(c.rodDx);
    // The wall covers 1.65 to 1.35 units to his left, between the bolt's start at -3 and him. The
    // rod stands on his other side and keeps animating.
    if (c.wall) Box("Wall", Pos() - Vec2{1.5f, 0}, {0.3f, 2});
    Frames(2);
    EXPECT_EQ(rod->anim->enabled(), c.animating);
    rod->Giat();
    Frames(1);
    EXPECT_EQ(Hurt(), c.shocked);
    rod->StopGiat();
  }
}

TEST_F(ElectricTrapTest, InGodModeABoltDoesNoHarm) {
  Start(true);
  TrapSet* rod = Rod(2);
  Frames(2);
  rod->Giat();
  // Five frames with the strike open give the bolt more chances than the single frame that hurts
  // him in the test above.
  Frames(5);
  EXPECT_FALSE(Hurt());
}

TEST_F(ElectricTrapTest, ARodWithoutAHeroRemovesItself) {
  Start();
  heroObject->SetTag("Untagged");
  Ref<GameObject> rod = &Rod(2)->gameObject();
  Frames(2);
  EXPECT_FALSE(rod);
}

}  // namespace nr::test
