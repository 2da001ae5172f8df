// Black holes pull every body in their trigger toward the centre and shrink the hero away.
#include "CompanionFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Gravity.h"

namespace nr::test {
namespace {

// Stands in for the hero's controller: counts deaths by the black hole.
class XienProbe : public Component {
  NR_COMPONENT(XienProbe, Component)
 public:
  int calls = 0;
  void NinjaBiXien2() { ++calls; }
  static void Reflect(TypeBuilder<XienProbe>& t) { t.Method("NinjaBiXien2", &XienProbe::NinjaBiXien2); }
};

class GravityTest : public CompanionFixture {
 protected:
  void SetUp() override {
    Load("blackhole.json");
    probe = Find("Hero")->AddComponent<XienProbe>();
  }
  float HeroScale() { return Find("Hero")->transform().localScale().x; }
  XienProbe* probe = nullptr;
};

TEST_F(GravityTest, LooseBodiesArePulledWithTheFixedPullWhateverGravityPull) {
  EXPECT_EQ(Gravity::m_GravityRadius, 4.0f) << "the radius of the last hole created";
  auto* stone = Get<Rigidbody2D>("Stone");
  auto* hero = Get<Rigidbody2D>("Hero");
  for (int i = 0; i < 10 && stone->velocity().x == 0; ++i) Steps(1);
  // F = (centre - p) * d / R * m * 1000 * dt = (-3, 0) * 3/4 * 3 * 1000 * 0.02; one step of it.
  const float expected = -3.0f * 0.75f * 3.0f * 1000.0f * 0.02f / 3.0f * 0.02f;
  EXPECT_NEAR(stone->velocity().x, expected, 1e-3f);
  EXPECT_NEAR(stone->velocity().y, 0.0f, 1e-6f);
  EXPECT_EQ(hero->velocity(), Vec2(0, 0)) << "the hero's pull is GRAVITY_PULL, 0 here";
}

TEST_F(GravityTest, TheHeroIsPulledWithGravityPull) {
  Get<Gravity>("Hole")->GRAVITY_PULL = 500;
  auto* hero = Get<Rigidbody2D>("Hero");
  for (int i = 0; i < 10 && hero->velocity().x == 0; ++i) Steps(1);
  // (2, 0) * 2/4 * m 2 * 500 * 0.02 / m 2 * 0.02, at the distance he had when pulled (still ~2).
  EXPECT_NEAR(hero->velocity().x, 2.0f * 0.5f * 500.0f * 0.02f * 0.02f, 2e-3f);
}

TEST_F(GravityTest, TheHeroShrinksKeepsHisSizeOutsideAndDiesOnceShrunkAway) {
  scene().Destroy(Find("Stone"));  // it would fall through the centre and knock him out
  Steps(2);                        // the trigger contact begins
  const float before = HeroScale();
  Steps(20);
  EXPECT_NEAR(before - HeroScale(), 20 * Gravity::kShrinkPerStep, 1e-4f) << "0.01 every step";
  const Vec3 s = Find("Hero")->transform().localScale();
  EXPECT_EQ(s.y, s.x);
  EXPECT_EQ(s.z, s.x);

  const float shrunk = HeroScale();
  Get<Rigidbody2D>("Hero")->SetPosition({-20, 0});
  Steps(20);
  EXPECT_EQ(HeroScale(), shrunk) << "leaving the hole keeps the reduced size";
  EXPECT_EQ(probe->calls, 0);

  Get<Rigidbody2D>("Hero")->SetPosition({-1, 0});
  for (int i = 0; i < 200 && probe->calls == 0; ++i) Steps(1);
  EXPECT_EQ(probe->calls, 1);
  EXPECT_EQ(HeroScale(), Gravity::kSmallestScale) << "he never shrinks below the last step";
  Steps(3);
  EXPECT_EQ(probe->calls, 4) << "called every step he stays, until his death restores him";
}

}  // namespace
}  // namespace nr::test
