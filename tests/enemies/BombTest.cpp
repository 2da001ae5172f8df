// The bomb thrower's aim, the bomb's fuse and blast, and the trajectory predictor it aims with.
#include <cmath>
#include <vector>

#include "SoldierFixture.h"
#include "enemies/Boom.h"
#include "enemies/LinhCamKiem.h"
#include "enemies/LinhNemBom.h"
#include "enemies/ThungGo.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/TrajectoryPredictor.h"

namespace nr::test {
namespace {

class BombTest : public SoldierFixture {
 protected:
  // A thrower at x 40 facing left whose throw zone reaches x 10.
  LinhNemBom* Thrower() {
    GameObject* o = SpawnObject("LinhNemBom", 40);
    auto* t = o->GetComponent<LinhNemBom>();
    t->outL = Marker("outL", 10);
    t->nemDelay = 1;  // the level has run longer than this: the first throw comes at once
    return t;
  }
  std::vector<Boom*> Bombs() {
    std::vector<Boom*> out;
    for (GameObject* o : scene().objects())
      if (o->activeInHierarchy())
        if (auto* b = o->GetComponent<Boom>()) out.push_back(b);
    return out;
  }
};

TEST_F(BombTest, TheThrowerLobsABombThatLandsAtTheHeroAndBlowsUp) {
  Toughen();
  LinhNemBom* t = Thrower();
  PlaceHero(30);
  const int before = health->currentHealth;
  Frames(2);
  t->nemDelay = 100;  // one throw
  Seconds(1.0);
  ASSERT_EQ(Bombs().size(), 1u) << "one throw";
  EXPECT_GT(t->force, 0);
  EXPECT_LT(t->force, LinhNemBom::kMaxForce);
  const Vec2 predicted = t->tp->hitPoint;
  EXPECT_LE(predicted.x, 30) << "the search stops once the landing reaches the hero";
  EXPECT_GT(predicted.x, 24) << "and not much later: speeds rise by 0.5";
  // The template falls as the aim assumed: it comes down where the predictor said.
  const Ref<GameObject> bomb(&Bombs().front()->gameObject());
  float landedX = 0;
  for (int i = 0; i < 600 && bomb; ++i) {
    landedX = bomb->transform().position().x;
    if (bomb->transform().position().y < 1.4f) break;
    Frames(1);
  }
  ASSERT_TRUE(bomb) << "the fuse outlasts the flight";
  EXPECT_NEAR(landedX, predicted.x, 0.8);
  for (int i = 0; i < 300 && bomb; ++i) {  // he stays beside it until it goes off
    PlaceHero(bomb->transform().position().x + 0.5f);
    Frames(1);
  }
  EXPECT_TRUE(Bombs().empty());
  EXPECT_LT(health->currentHealth, before) << "the blast reaches the hero";
}

TEST_F(BombTest, AHeroBeyondReachGetsABombAtTheTopSpeed) {
  LinhNemBom* t = Thrower();
  PlaceHero(12);
  Frames(2);
  t->tp->iterationLimit = 1;  // every predicted flight ends right in front of him
  t->Nem();
  EXPECT_FLOAT_EQ(t->force, LinhNemBom::kMaxForce);
  ASSERT_EQ(Bombs().size(), 1u);
  EXPECT_NEAR(Bombs().front()->GetComponent<Rigidbody2D>()->velocity().Length(), 12, 0.05);
}

TEST_F(BombTest, TheThrowerWaitsForTheHeroInsideHisZone) {
  struct Case {
    float x, y;
    bool throws;
  } cases[] = {{30, kGroundY, true}, {9, kGroundY, false}, {39.5f, kGroundY, false}, {30, 16, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    LinhNemBom* t = Thrower();
    PlaceHero(c.x, c.y);
    heroObject->GetComponent<Rigidbody2D>()->SetGravityScale(c.y > 10 ? 0 : 3);
    Frames(3);
    EXPECT_EQ(t->nemTime > 0, c.throws);
    scene().Destroy(&t->gameObject());
    Frames(1);
  }
}

TEST_F(BombTest, ABlastSendsExpToEverythingInReach) {
  auto* near = Spawn<LinhCamKiem>("LinhCamKiem", 50, Borders{48, 52, 45, 55});
  auto* far = Spawn<LinhCamKiem>("LinhCamKiem", 54, Borders{52, 56, 50, 58});
  GameObject* barrel = SpawnObject("ThungGo", 49, 1.45f);
  const Ref<GameObject> barrelRef(barrel);
  PlaceHero(20);
  Frames(2);
  GameObject* bomb = SpawnObject("LinhNemBom/BomTrai", 50, 1.4f);
  auto* boom = bomb->GetComponent<Boom>();
  boom->Explor();
  EXPECT_TRUE(near->EnemyDead);
  EXPECT_FALSE(far->EnemyDead) << "4 units away";
  Frames(1);
  EXPECT_FALSE(barrelRef) << "the barrel breaks";
  EXPECT_GT(effects->BoomNoParticle->particleCount(), 0);
}

TEST_F(BombTest, ThePredictorFollowsBallisticFlightAndStopsAtSolids) {
  const TrajectorySettings fine{0.999f, 4000, kAllLayers};
  // Thrown level from 6 units up at 4 units/s under full gravity: lands on the ground top (y 1)
  // after sqrt(2 * 5 / 9.81) s.
  const Vec2 g = Physics2D::gravity(scene());
  const TrajectoryHit2D hit = TrajectoryPredictor::Predict2D(scene(), {30, 6}, {4, 0}, g, 0, fine);
  ASSERT_TRUE(hit.hit);
  EXPECT_NEAR(hit.point.y, 1, 0.02);
  EXPECT_NEAR(hit.point.x, 30 + 4 * std::sqrt(2 * 5 / 9.81f), 0.05);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3);
  // The iteration limit bounds the flight; nothing is met.
  const TrajectoryHit2D cut = TrajectoryPredictor::Predict2D(scene(), {30, 6}, {4, 0}, g, 0, {0.95f, 2, kAllLayers});
  EXPECT_FALSE(cut.hit);
  EXPECT_EQ(cut.iterations, 2);
  // Triggers do not stop a flight; masked-out layers do not either.
  GameObject* coin = SpawnObject("Coin", 32, 4);
  (void)coin;
  const TrajectoryHit2D through = TrajectoryPredictor::Predict2D(scene(), {32, 6}, {0, 0}, g, 0, fine);
  EXPECT_NEAR(through.point.y, 1, 0.02);
  const TrajectoryHit2D none =
      TrajectoryPredictor::Predict2D(scene(), {32, 6}, {0, 0}, g, 0, {0.999f, 4000, LayerBit(20)});
  EXPECT_FALSE(none.hit);
}

}  // namespace
}  // namespace nr::test
