// The grenade: its 5 s fuse, a touch exploding it at once, and the blast reaching every collider
// within its radius (twice for an object with two) and nothing beyond.
#include "TrapFixture.h"
#include "enemies/LuuDan.h"
#include "platform/physics/CircleCollider2D.h"

namespace nr::test {

// Counts the blasts it hears.
class BlastRecorder : public Component {
  NR_COMPONENT(BlastRecorder, Component)

 public:
  int heard = 0;
  void Exp() { ++heard; }
  static void Reflect(TypeBuilder<BlastRecorder>& t) { t.Method("Exp", &BlastRecorder::Exp); }
};

class ExplosionTest : public TrapFixture {
 protected:
  // A grenade hanging in the air (no gravity) at `at`.
  Ref<GameObject> Grenade(Vec2 at) {
    GameObject* g = Box("Grenade", at, {});
    g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    g->AddComponent<CircleCollider2D>()->SetRadius(0.15f);
    g->AddComponent<LuuDan>();
    return g;
  }
  BlastRecorder* Listener(const std::string& name, Vec2 at) {
    return Box(name, at, {0.2f, 0.2f}, true)->AddComponent<BlastRecorder>();
  }
};

TEST_F(ExplosionTest, AnUntouchedGrenadeBlastsAfterFiveSecondsEverythingWithinThreeUnits) {
  Start();
  const Vec2 at = Pos() + Vec2{10, 3};
  Ref<GameObject> g = Grenade(at);
  BlastRecorder* near = Listener("Near", at + Vec2{2.8f, 0});
  BlastRecorder* far = Listener("Far", at + Vec2{0, 3.3f});
  GameObject* two = Box("TwoColliders", at + Vec2{-1, 0}, {0.2f, 0.2f}, true);
  two->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
  BlastRecorder* twice = two->AddComponent<BlastRecorder>();
  Seconds(4.9);
  EXPECT_FALSE(Gone(g));
  EXPECT_EQ(near->heard, 0);
  Seconds(0.15);
  EXPECT_TRUE(Gone(g));
  EXPECT_EQ(near->heard, 1);
  EXPECT_EQ(far->heard, 0) << "beyond the radius";
  EXPECT_EQ(twice->heard, 2) << "once per collider in the circle";
  EXPECT_EQ(g.get(), nullptr);
}

TEST_F(ExplosionTest, AGrenadeTouchingAnythingExplodesAtOnceAndCatchesTheHero) {
  Start();
  Ref<GameObject> g = Grenade(Pos() + Vec2{1.5f, 2});
  g->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  ASSERT_TRUE(WaitUntil([&] { return Gone(g); }, 2.0)) << "it falls onto the ground and explodes";
  EXPECT_LT(Now(), 3);
  EXPECT_TRUE(Hurt()) << "the hero was within 3 units";
}

}  // namespace nr::test
