// Barrels and jars: every damage message breaks one, and each content kind comes out (or nothing,
// when the kind's template is missing), flying upward.
#include <string>

#include "SoldierFixture.h"
#include "enemies/CaiLo.h"
#include "enemies/ThungGo.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

// Spawns barrels and jars through their shared base type, breaks them by message or direct call,
// and counts what lies in the scene a frame later. Counting takes only active objects without a
// parent, which leaves out the templates kept under a parent with the same names. Released objects
// stay in the scene, so the looping tests destroy them before the next case, or its count would
// include them.
class ContainerTest : public SoldierFixture {
 protected:
  BreakableContainer* Container(const std::string& kind, float x = 20) {
    return SpawnObject(kind, x, 1.45f)->GetComponent<BreakableContainer>();
  }
  // Active objects with the given name (spawned copies keep the template's name).
  int Count(const std::string& name) {
    int n = 0;
    for (GameObject* o : scene().objects())
      if (o->activeInHierarchy() && o->name() == name && !o->transform().parent()) ++n;
    return n;
  }
};

TEST_F(ContainerTest, EveryDamageMessageBreaksAContainerAtOnce) {
  for (const char* kind : {"ThungGo", "CaiLo"})
    for (const char* message : {"Hit", "Hit2", "DashOver", "Exp"}) {
      SCOPED_TRACE(std::string(kind) + " " + message);
      BreakableContainer* c = Container(kind);
      // Taken before the messages because the container is gone after the next frame; the
      // reference then tests false, while the raw pointer must not be used.
      const Ref<GameObject> ref(&c->gameObject());
      c->gameObject().SendMessage(message, Vec2{20, 1.5f});
      c->gameObject().SendMessage(message, Vec2{20, 1.5f});  // a dash touches it at every step
      Frames(1);
      EXPECT_FALSE(ref);
      EXPECT_EQ(Count("CoinBag"), 1) << "the content comes out once";
      // Eight passes share this scene. Without the clearing, the second would count two bags.
      for (GameObject* o : scene().objects())
        if (o->name() == "CoinBag" && !o->transform().parent()) scene().Destroy(o);
      Frames(1);
    }
}

TEST_F(ContainerTest, DashesAndBlastsShowTheContainersOwnSplinters) {
  // The barrel is dashed and the jar blasted, so each splinter system is tied to its own kind of
  // container.
  Container("ThungGo", 20)->DashOver();
  Container("CaiLo", 30)->Exp();
  Frames(1);
  EXPECT_GT(effects->ManhThungGo->particleCount(), 0);
  EXPECT_GT(effects->ManhSu->particleCount(), 0);
}

TEST_F(ContainerTest, EachContentKindIsReleased) {
  struct Case {
    LoaiChum kind;
    bool big;
    const char* released;  // null: nothing comes out
  } cases[] = {
      {LoaiChum::Tien, false, "CoinBag"},        {LoaiChum::Tien, true, "CoinBagBig"},
      {LoaiChum::PhiTieu, false, "ShurikenPickup"}, {LoaiChum::Enemy, false, nullptr},  // the list is empty
      {LoaiChum::Special, false, nullptr},          // no special object set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    BreakableContainer* box = Container("ThungGo");
    box->loai = c.kind;
    box->tienTo = c.big;
    // Counted with the box already present, so a case that releases nothing can't end above this
    // number.
    const int objects = static_cast<int>(scene().objects().size());
    box->Hit(Vec2{});
    Frames(1);
    if (c.released) EXPECT_EQ(Count(c.released), 1);
    else EXPECT_LE(static_cast<int>(scene().objects().size()), objects) << "only breaks";
    for (GameObject* o : scene().objects())
      if (c.released && o->name() == c.released && !o->transform().parent()) scene().Destroy(o);
    Frames(1);
  }
  BreakableContainer* bonus = Container("CaiLo");
  bonus->loai = LoaiChum::Bonus;
  bonus->Hit(Vec2{});
  Frames(1);
  // The bonus is one of several, so the three counts are summed: whichever comes out, the total
  // must be 1.
  EXPECT_EQ(Count("SoulDrop") + Count("ShieldOrbDrop") + Count("DiamondDrop"), 1) << "one bonus of the list";
  BreakableContainer* special = Container("CaiLo", 30);
  special->loai = LoaiChum::Special;
  // The same kind released nothing in the table above; setting this object is what makes the
  // difference.
  special->spec = Find("Templates/Scroll");
  special->Hit(Vec2{});
  Frames(1);
  EXPECT_EQ(Count("Scroll"), 1);
}

TEST_F(ContainerTest, WhatComesOutFliesUpwardWithinItsLean) {
  // Twelve containers, 3 units apart from x 20 to 53, give twelve launches to check.
  for (int i = 0; i < 12; ++i) Container("ThungGo", 20 + 3 * i)->Hit(Vec2{});
  Frames(2);  // at least one physics step
  int bags = 0;
  for (GameObject* o : scene().objects()) {
    if (o->name() != "CoinBag" || o->transform().parent()) continue;
    ++bags;
    const Vec2 v = o->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.y, 0);
    // The bound widens with the upward speed: at 4 units/s up, the sideways speed may be at most
    // 2.5. The added 0.5 covers the upward speed already lost to gravity.
    EXPECT_LE(std::fabs(v.x), 0.5f * v.y + 0.5f) << "at most (0.5, 1) from the vertical, less what gravity took";
  }
  // Without this count the loop would pass even if no bag had come out.
  EXPECT_EQ(bags, 12);
}

}  // namespace
}  // namespace nr::test
